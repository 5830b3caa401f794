#pragma once
// A button that glides after a target (every frame a share of the way, at
// rate 4.5) and, when released, shows two objects.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace zubly {

class twobtngo : public engine::Behaviour {
 public:
  static constexpr float kRate = 4.5f;     // 1/s
  static constexpr float kDepth = -10.0f;  // the depth it settles at

  engine::ObjectRef restartflag, visible;  // shown on release
  engine::ObjectRef who;                   // followed

  void onFrame() override;
  void onPointerUp() override;

 private:
  engine::Vec3 position;  // the target of the current frame
};

}  // namespace zubly
