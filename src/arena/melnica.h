#pragma once
// A windmill's rotor: turns by `speed` degrees about its own z axis every
// physics step.
#include "platform/behaviour.h"

namespace zubly {

class melnica : public engine::Behaviour {
 public:
  float speed = 0;  // degrees per physics step

  void onPhysicsStep() override;
};

}  // namespace zubly
