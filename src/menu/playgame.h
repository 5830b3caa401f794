#pragma once
// A button that shows one object on release.
#include "platform/behaviour.h"

namespace zubly {

class playgame : public engine::Behaviour {
 public:
  engine::ObjectRef visible;

  void onPointerUp() override;
};

}  // namespace zubly
