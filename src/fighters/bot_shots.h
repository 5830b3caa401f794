#pragma once
// The bot's eight fire operations: per gun and facing, the per-frame chance
// that fires it, the muzzle flash and projectile spawned beside the bot's
// own position (not the gun's), their lifetimes, the clip and the reload.
#include <array>

#include "fighters/bot.h"
#include "platform/math.h"

namespace zubly {

struct BotShot {
  int gun = 0;
  bool right = false;
  int chance = 1;                                // a 1-in-`chance` draw per frame, won on kFireDraw
  engine::ObjectTemplate bot::*flash = nullptr;  // none for gun 3 and gun 5
  engine::Vec3 flashAt;                          // (dx, dy) from the bot, absolute depth
  double flashLife = 0;                          // s
  engine::ObjectTemplate bot::*projectile = nullptr;
  engine::Vec3 projectileAt;             // (dx, dy) from the bot, absolute depth
  double projectileLife = 0;             // s; 0: the shell ends itself
  engine::ClipPtr bot::*clip = nullptr;  // none: gun 5 picks boom1 or boom2
  double reload = 0;                     // s until "respawnBullet"
};

inline constexpr int kFireDraw = 6;

// In the order the steering tests them: gun 1, 5, 4, 3, each left then right.
const std::array<BotShot, 8>& botShots();

}  // namespace zubly
