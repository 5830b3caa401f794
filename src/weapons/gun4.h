#pragma once
// The bomb thrower: a bomb with a flash on each side; the bomb bursts by itself.
#include "state/vocabulary.h"
#include "weapons/shooting_gun.h"

namespace zubly {

class gun4 : public ShootingGun {
 public:
  engine::ClipPtr gun4boom;

  gun4()
      : ShootingGun(ShotDef{.fireInterval = delays::kGun4Respawn,
                            .reloadShown = delays::kGun4Reload,
                            .soundBeforeCreating = true,
                            .hasFlash = true,
                            .secondFlashToTheRight = true,
                            .flashOffset = {-0.5f, 0.05f, 0},
                            .flashDepth = -1.45f,
                            .flashLife = 0.25,
                            .shotOffset = {-0.76f, 0.05f, 0},
                            .shotDepth = -1.2f,
                            .shotLife = 0}) {}

 protected:
  engine::ClipPtr shotClip() override { return gun4boom; }
};

}  // namespace zubly
