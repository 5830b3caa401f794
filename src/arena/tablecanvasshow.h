#pragma once
// A board that stays where the scene put it until 2.3 s after start-up and
// then glides after a target (every frame a share of the way, at rate 1.8).
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace zubly {

class tablecanvasshow : public engine::Behaviour {
 public:
  static constexpr float kRate = 1.8f;     // 1/s
  static constexpr float kDepth = -10.0f;  // the depth it settles at
  static constexpr double kWait = 2.3;     // s after start-up before it glides

  engine::ObjectRef who;  // followed once the wait is over

  void onStart() override;
  void onFrame() override;
  void timer();

  bool waiting() const { return check; }

 private:
  bool check = true;      // still waiting
  engine::Vec3 position;  // the target of the current frame
};

}  // namespace zubly
