#pragma once
// The pistol: a quick straight shot with a muzzle flash; the shot is removed after 0.36 s.
#include "state/vocabulary.h"
#include "weapons/shooting_gun.h"

namespace zubly {

class gun1 : public ShootingGun {
 public:
  engine::ClipPtr gun1boom;

  gun1()
      : ShootingGun(ShotDef{.fireInterval = delays::kGun1Respawn,
                            .reloadShown = delays::kGun1Reload,
                            .soundBeforeCreating = false,
                            .hasFlash = true,
                            .flashOffset = {-0.5f, 0.07f, 0},
                            .flashDepth = -1.45f,
                            .flashLife = 0.07,
                            .shotOffset = {-1.0f, 0.07f, 0},
                            .shotDepth = -1.2f,
                            .shotLife = 0.36}) {}

 protected:
  engine::ClipPtr shotClip() override { return gun1boom; }
};

}  // namespace zubly
