#pragma once
// The blaster: a heavy straight shot with one of two sounds; removed after 0.25 s.
#include "platform/game.h"
#include "weapons/shooting_gun.h"

namespace zubly {

class gun5 : public ShootingGun {
 public:
  engine::ClipPtr boom1;
  engine::ClipPtr boom2;
  int i = 0;  // which clip the last shot drew

  gun5() : ShootingGun(loadout::gunRow(5)) {}

 protected:
  engine::ClipPtr shotClip() override {
    i = game().random().range(1, 2);
    return i == 1 ? boom1 : boom2;
  }
};

}  // namespace zubly
