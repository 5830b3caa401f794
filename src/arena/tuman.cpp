#include "arena/tuman.h"

#include "platform/game.h"

namespace zubly {

void tuman::onStart() { direction = {Napravlenie, 0, 0}; }

// The step is capped at (step time + 1) units, which a drift below 1 unit
// per step never reaches: the fog moves by exactly `direction`.
void tuman::onPhysicsStep() {
  const engine::Vec3 p = object().position();
  object().setPosition(engine::moveTowards(p, p + direction, game().stepTime() + 1.0f));
}

}  // namespace zubly
