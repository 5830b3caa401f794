#pragma once
// Plays simulated battles: each one in a fresh headless game with silent
// audio, a throwaway data folder holding the save files' defaults, its own
// seed, and the autopilot at the buttons (or nobody, to see how the bots
// come to an idle hero). A battle ends when the outcome panel shows, or as
// open at the time cap.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/clip_library.h"
#include "platform/services/assets.h"
#include "scenes/map_scene.h"
#include "sim/autopilot.h"
#include "sim/battle_report.h"

namespace engine {
class Game;
}

namespace zubly::sim {

struct RunnerDef {
  engine::Assets assets;  // the game's art, maps and fonts
  std::string map = "map1";
  uint64_t seed = 1;
  double capSeconds = 300;  // s of play before a battle counts as open
  // Builds the battle into the game; empty: the registered scene `map`.
  std::function<void(engine::Game&)> buildScene;
  AutopilotDef autopilot;
  bool idleHero = false;  // no autopilot: the hero stands where it lands
  // The first battle's hints stay off: the autopilot plays as a player who
  // knows the game.
  Hints hints = Hints::Off;
};

// The game's and the autopilot's seeds of battle `number`, mixed from the run's seed.
uint64_t battleSeed(uint64_t runSeed, int number);

// Whether `map` names a battle map among the assets that can be simulated.
bool isBattleMap(const engine::Assets& assets, const std::string& map);

class BattleRunner {
 public:
  explicit BattleRunner(RunnerDef def);
  ~BattleRunner();
  // Plays battle `number` (1-based) from its start to its end or the cap.
  BattleResult run(int number);
  // Called right before and right after the game's own frame, with nothing
  // else between them: tests look at the game, benchmarks time the frame.
  std::function<void(engine::Game&)> beforeFrame, afterFrame;

 private:
  std::unique_ptr<engine::Game> makeGame(uint64_t seed, const std::string& dataDir) const;

  RunnerDef def_;
  engine::ClipLibrary sounds_;  // synthesised once, shared by every battle
};

}  // namespace zubly::sim
