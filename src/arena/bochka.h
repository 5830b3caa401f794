#pragma once
// A barrel that blows up when shot (`bang`): it stops, is thrown along its
// own up direction by an impulse of 155, shows its blast ("Bam" = 2), throws
// four blast fragments and is removed 0.35 s later. There is no guard: every
// shot in those 0.35 s blows it up again, and the removal still comes 0.35 s
// after the first blast.
#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace zubly {

class bochka : public engine::Behaviour {
 public:
  engine::ObjectTemplate afterFireBall;  // blast fragment

  static constexpr float kBlastImpulse = 155.0f;  // N·s along the barrel's up
  static constexpr int kFragments = 4;
  static constexpr double kRemoveAfter = 0.35;  // s after a blast

  void onStart() override;
  void onContact(engine::Object& other) override;
  void onTriggerEnter(engine::Object& other) override;
  void bang();

 private:
  void touched(engine::Object& other);
  engine::Animator* anim = nullptr;
  engine::Body* rb = nullptr;
};

}  // namespace zubly
