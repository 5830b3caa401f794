/*
 * Sets up the shared shooting cycle for a gun with no muzzle flash, whose sound starts before the
 * shell is created.
 */
#pragma once
// The grenade launcher: a shell that bursts by itself.
#include "state/vocabulary.h"
#include "weapons/shooting_gun.h"

namespace zubly {

class gun3 : public ShootingGun {
 public:
  engine::ClipPtr gun3boom;

  // With shotLife 0 the gun schedules no removal, so the shell must end itself. It appears 0.05 to
  // the left of the gun, or 0.05 to the right for a right shot.
  gun3()
      : ShootingGun(ShotDef{.fireInterval = delays::kGun3Respawn,
                            .reloadShown = delays::kGun3Reload,
                            .soundBeforeCreating = true,
                            .hasFlash = false,
                            .shotOffset = {-0.05f, 0.06f, 0},
                            .shotDepth = -1.2f,
                            .shotLife = 0}) {}

 protected:
  engine::ClipPtr shotClip() override { return gun3boom; }
};

}  // namespace zubly
