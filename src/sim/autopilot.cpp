#include "sim/autopilot.h"

#include "platform/game.h"

namespace zubly::sim {

Autopilot::Autopilot(uint64_t seed, AutopilotDef def)
    : def_(def), rng_(seed), goals_(def.goals, def.skill), steering_(def.steering, def.skill) {}

void Autopilot::beforeFrame(engine::Game& game) {
  // Nothing is on screen before the battle's first frame; the hero also
  // takes the buttons' resting heights in that frame.
  if (game.frameCount() == 0) return;
  const double now = game.time();
  seen_.push_back({now, sight_.look(game, def_.sight)});
  // Keep the newest sight that is at least the reaction time old.
  while (seen_.size() > 1 && seen_[1].at <= now - def_.skill.reaction) seen_.pop_front();
  // The player's own hero and the ground under it are felt at once; what
  // the others do reaches the hands a reaction time late.
  Sight perceived = seen_.back().sight;
  const Sight& earlier = seen_.front().sight;
  perceived.bots = earlier.bots;
  perceived.pickups = earlier.pickups;
  perceived.portals = earlier.portals;
  perceived.botShots = earlier.botShots;
  const Goal goal = goals_.pick(perceived, now, rng_);
  last_ = steering_.steer(perceived, goal, rng_);
  buttons_.apply(game, last_);
}

}  // namespace zubly::sim
