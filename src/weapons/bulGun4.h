#pragma once
// The bomb: flies off at its signed launch speed and bursts into two
// fragments 1.1 s after launch and at every solid contact with a fighter —
// so it can burst more than once before it is removed 0.3 s after a burst.
#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace engine {
class Body;
class Animator;
}  // namespace engine

namespace zubly {

class bulGun4 : public engine::Behaviour {
 public:
  float speed = 27;  // horizontal launch velocity, signed (negative flies left)
  engine::ObjectTemplate afterFireBall;

  static constexpr int kFragments = 2;
  static constexpr float kFragmentDrop = 0.2f;
  static constexpr float kFragmentDepth = -0.3f;
  static constexpr double kRemoveAfter = 0.3;

  void onStart() override;
  void onContact(engine::Object& other) override;
  void bang();

 private:
  engine::Body* rb = nullptr;
  engine::Animator* anim = nullptr;
};

}  // namespace zubly
