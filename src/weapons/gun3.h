#pragma once
// The grenade launcher: a shell that bursts by itself.
#include "weapons/shooting_gun.h"

namespace zubly {

class gun3 : public ShootingGun {
 public:
  engine::ClipPtr gun3boom;

  gun3() : ShootingGun(loadout::gunRow(3)) {}

 protected:
  engine::ClipPtr shotClip() override { return gun3boom; }
};

}  // namespace zubly
