#pragma once
// A button that returns to the main menu on release (e.g. a battle's abort).
#include "platform/behaviour.h"

namespace zubly {

class backmenu : public engine::Behaviour {
 public:
  void onPointerUp() override;
};

}  // namespace zubly
