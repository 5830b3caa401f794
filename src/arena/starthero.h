#pragma once
// A character that runs straight to its flag at 3.2 units a second, never
// past it, while it blends the camera's view size towards 3.5. A collider
// tagged "flag" entering its trigger toggles its stop (a first touch stops
// the run, a second would resume it) and sets its "Anim" to 2.
#include "platform/behaviour.h"
#include "platform/object_ref.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace zubly {

class starthero : public engine::Behaviour {
 public:
  static constexpr float kRunSpeed = 3.2f;  // units per second
  static constexpr float kViewSize = 3.5f;  // half the view height the camera settles at
  static constexpr float kZoomRate = 1.0f;  // 1/s
  static constexpr int kAtFlag = 2;         // "Anim" once the flag is touched

  engine::ObjectRef Cam;   // the object whose engine::Camera view size it blends
  engine::ObjectRef flag;  // where to run
  bool check = false;      // stopped

  void onStart() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onTriggerEnter(engine::Object& other) override;

 private:
  engine::Animator* anim = nullptr;
  engine::Body* rb = nullptr;
};

}  // namespace zubly
