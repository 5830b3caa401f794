#pragma once
// The blaster: a heavy straight shot with one of two sounds; removed after 0.25 s.
#include "state/vocabulary.h"
#include "weapons/shooting_gun.h"

namespace zubly {

class gun5 : public ShootingGun {
 public:
  engine::ClipPtr boom1;
  engine::ClipPtr boom2;
  int i = 0;  // which clip the last shot drew

  gun5()
      : ShootingGun(ShotDef{.fireInterval = delays::kGun5Respawn,
                            .reloadShown = delays::kGun5Reload,
                            .soundBeforeCreating = true,
                            .hasFlash = false,
                            .shotOffset = {-0.75f, 0.1f, 0},
                            .shotDepth = -1.45f,
                            .shotLife = 0.25}) {}

 protected:
  // Draws one of the two sounds, each with an even chance.
  engine::ClipPtr shotClip() override;
};

}  // namespace zubly
