#pragma once
// A button that shows one object on release.
#include "platform/behaviour.h"

namespace zubly {

class showpanel : public engine::Behaviour {
 public:
  engine::ObjectRef visible;  // shown on release

  void onPointerUp() override;
};

}  // namespace zubly
