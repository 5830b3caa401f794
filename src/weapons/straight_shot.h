#pragma once
// What the two straight shots share: a flight at a fixed horizontal speed,
// driven every frame so that a solid contact never slows it down. The firer
// removes the shot. `bullet1` flies left and `bullet2` right.
#include "platform/behaviour.h"

namespace engine {
class Body;
}

namespace zubly {

class StraightShot : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 27;  // world units per second
  float speed = kSpeed;

  void onStart() override;
  void onFrame() override;

 protected:
  explicit StraightShot(float direction) : direction_(direction) {}

 private:
  float direction_;  // -1 flies left, +1 flies right
  engine::Body* rb = nullptr;
};

}  // namespace zubly
