#pragma once
// The pistol: a quick straight shot with a muzzle flash; the shot is removed after 0.36 s.
#include "weapons/shooting_gun.h"

namespace zubly {

class gun1 : public ShootingGun {
 public:
  engine::ClipPtr gun1boom;

  gun1() : ShootingGun(loadout::gunRow(1)) {}

 protected:
  engine::ClipPtr shotClip() override { return gun1boom; }
};

}  // namespace zubly
