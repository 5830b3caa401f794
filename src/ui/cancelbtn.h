#pragma once
// A button that hides one object (usually the panel it sits on) on release.
#include "platform/behaviour.h"

namespace zubly {

class cancelbtn : public engine::Behaviour {
 public:
  engine::ObjectRef visible;  // hidden on release

  void onPointerUp() override;
};

}  // namespace zubly
