#pragma once
// Turns its object clockwise at a steady rate while it is shown: a loading
// ring.
#include "platform/behaviour.h"

namespace zubly {

class Spinner : public engine::Behaviour {
 public:
  float degreesPerSecond = 360;  // clockwise

  void onFrame() override;
};

}  // namespace zubly
