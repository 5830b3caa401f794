#include "arena/portal.h"

#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void portal::onStart() { check = game().random().range(1, 5); }

const engine::ObjectTemplate& portal::templateOf(int kind) const {
  switch (kind) {
    case 1: return gun1;
    case 2: return gun3;
    case 3: return gun4;
    case 4: return gun5;
    default: return gun7;
  }
}

void portal::onFrame() {
  if (check < 1 || check > 5) return;
  engine::Vec3 p = object().position();
  float dx = check == 1 ? kKind1OffsetX : 0.0f;
  engine::Object& pickup = game().instantiate(templateOf(check), {p.x + dx, p.y + kOffsetY, kPickupDepth});
  game().destroy(pickup, kPickupLife);
  check = 0;
  schedule(&portal::respawngun, delays::kRespawnGun);
}

void portal::respawngun() { check = game().random().range(1, 5); }

}  // namespace zubly
