#pragma once
// The blaster: a heavy straight shot with one of two sounds; removed after 0.25 s.
#include "weapons/shooting_gun.h"

namespace zubly {

class gun5 : public ShootingGun {
 public:
  engine::ClipPtr boom1;
  engine::ClipPtr boom2;
  int i = 0;  // which clip the last shot drew

  gun5() : ShootingGun(loadout::gunRow(5)) {}

 protected:
  // Draws one of the two sounds, each with an even chance.
  engine::ClipPtr shotClip() override;
};

}  // namespace zubly
