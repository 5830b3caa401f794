#pragma once
// The grenade: flies off at its signed launch speed, bursts once — at the
// first solid contact or 1.1 s after launch — into three fragments, and is
// removed 0.28 s later.
#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace engine {
class Body;
class Animator;
}  // namespace engine

namespace zubly {

class bulGun3 : public engine::Behaviour {
 public:
  float speed = 27;  // horizontal launch velocity, signed (negative flies left)
  engine::ObjectTemplate afterFireBall;

  static constexpr int kFragments = 3;
  static constexpr float kFragmentDrop = 0.4f;
  static constexpr float kFragmentDepth = -1.9f;
  static constexpr double kRemoveAfter = 0.28;

  void onStart() override;
  void onContact(engine::Object& other) override;
  void bang();

 private:
  engine::Body* rb = nullptr;
  engine::Animator* anim = nullptr;
  bool boomcan = true;
};

}  // namespace zubly
