#pragma once
// Plays the hero like a player: each frame it looks at the screen, picks
// where to go and whether to shoot, and holds the on-screen buttons that get
// it there. It never touches the hero itself. Used by the battle simulator
// only, never in normal play.
#include <cstdint>
#include <deque>
#include <random>

#include "sim/button_presser.h"
#include "sim/goal_picker.h"
#include "sim/sight.h"
#include "sim/skill.h"
#include "sim/steering.h"

namespace engine {
class Game;
}

namespace zubly::sim {

struct AutopilotDef {
  SkillDef skill = kAverage;
  SightDef sight;
  GoalDef goals;
  SteeringDef steering;
};

class Autopilot {
 public:
  // `seed` drives its own chances (dodges), apart from the game's.
  explicit Autopilot(uint64_t seed, AutopilotDef def = {});
  // Looks and presses; call before each frame of the game.
  void beforeFrame(engine::Game& game);
  // Lifts every finger (the battle is over).
  void stop(engine::Game& game) { buttons_.releaseAll(game); }
  const Presses& lastPresses() const { return last_; }

 private:
  AutopilotDef def_;
  std::mt19937_64 rng_;
  GoalPicker goals_;
  Steering steering_;
  // What was on screen in the last frames, oldest first: the player acts on
  // the one `skill.reaction` seconds old.
  struct Seen {
    double at = 0;
    Sight sight;
  };
  std::deque<Seen> seen_;
  SightKeeper sight_;
  ButtonPresser buttons_;
  Presses last_;
};

}  // namespace zubly::sim
