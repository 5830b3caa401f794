/*
 * Keeps gun pickups coming one at a time: `check` holds the kind drawn, the next frame creates it
 * and zeroes `check`, and a timer draws again.
 */
#include "arena/portal.h"

#include "platform/game.h"
#include "state/loadout.h"

namespace zubly {

void portal::onStart() { check = game().random().range(1, loadout::kGunCount); }

void portal::onFrame() {
  if (check < 1 || check > loadout::kGunCount) return;
  engine::Vec3 p = object().position();
  float dx = check == 1 ? kKind1OffsetX : 0.0f;
  // Kinds count from 1, the array from 0: kind 3 takes guns[2].
  const engine::ObjectTemplate& kind = guns[static_cast<size_t>(check - 1)];
  engine::Object& pickup = game().instantiate(kind, {p.x + dx, p.y + kOffsetY, kPickupDepth});
  game().destroy(pickup, kPickupLife);
  check = 0;
  schedule(&portal::respawngun, kRespawnDelay);
}

void portal::respawngun() { check = game().random().range(1, loadout::kGunCount); }

}  // namespace zubly
