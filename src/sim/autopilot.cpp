#include "sim/autopilot.h"

#include "platform/game.h"

namespace zubly::sim {

Autopilot::Autopilot(uint64_t seed, AutopilotDef def)
    : def_(def), rng_(seed), goals_(def.goals), steering_(def.steering) {}

void Autopilot::beforeFrame(engine::Game& game) {
  // Nothing is on screen before the battle's first frame; the hero also
  // takes the buttons' resting heights in that frame.
  if (game.frameCount() == 0) return;
  const Sight sight = look(game, def_.sight);
  const Goal goal = goals_.pick(sight, game.time());
  last_ = steering_.steer(sight, goal, rng_);
  buttons_.apply(game, last_);
}

}  // namespace zubly::sim
