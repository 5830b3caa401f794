#pragma once
// A spot of the battle map that offers one gun pickup at a time: a random
// kind appears in front of it, stands for 4 s, and 4.01 s after it appeared
// the next one is chosen.
#include "platform/behaviour.h"
#include "platform/object_template.h"
#include "state/loadout.h"

namespace zubly {

class portal : public engine::Behaviour {
 public:
  // Pickup templates of the loadout's guns, in its order (kinds 1 to the
  // gun count), named "gun1portal" ... "gun7portal".
  loadout::GunTemplatesOf guns;

  static constexpr double kPickupLife = 4.0;     // s
  static constexpr double kRespawnDelay = 4.01;  // s from one pickup to the next
  // Kind 1 stands this far left of where the other kinds stand.
  static constexpr float kKind1OffsetX = -0.1f;
  static constexpr float kOffsetY = -0.2f;
  static constexpr float kPickupDepth = -0.42f;

  void onStart() override;
  void onFrame() override;
  void respawngun();

 private:
  int check = 0;  // kind to create next frame, 1 to 5; 0 while one stands
};

}  // namespace zubly
