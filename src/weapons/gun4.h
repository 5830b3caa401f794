#pragma once
// The bomb thrower: a bomb with a flash on each side; the bomb bursts by itself.
#include "weapons/shooting_gun.h"

namespace zubly {

class gun4 : public ShootingGun {
 public:
  engine::ClipPtr gun4boom;

  gun4() : ShootingGun(loadout::gunRow(4)) {}

 protected:
  engine::ClipPtr shotClip() override { return gun4boom; }
};

}  // namespace zubly
