/*
 * Places the pieces of a burst and, for a prop that bursts, removes the prop afterwards.
 */
#include "arena/burst.h"

#include "platform/game.h"

namespace zubly::burst {

void spawnCopies(engine::Object& spawner, const engine::ObjectTemplate& piece, int count, float depth) {
  if (!piece.build) return;
  const engine::Vec3 p = spawner.position();
  // A spawner at x 4, y 3 puts each blood piece at x 4, y 2.8, depth -0.3.
  for (int i = 0; i < count; ++i) spawner.game().instantiate(piece, {p.x, p.y - kDrop, depth});
}

void burstAway(engine::Object& prop, const engine::ObjectTemplate& piece, int count) {
  spawnCopies(prop, piece, count, kPieceDepth);
  prop.game().destroy(prop);
}

}  // namespace zubly::burst
