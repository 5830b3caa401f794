#pragma once
// A fog bank that drifts along x by `Napravlenie` units every physics step,
// for the whole battle: it never turns back and has no bounds.
#include "platform/behaviour.h"
#include "platform/math.h"

namespace zubly {

class tuman : public engine::Behaviour {
 public:
  float Napravlenie = -0.1f;  // units per physics step along x

  void onStart() override;
  void onPhysicsStep() override;

 private:
  engine::Vec3 direction;
};

}  // namespace zubly
