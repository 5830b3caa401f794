/*
 * Plays one numbered battle at a time and returns its tallies. The battle's number and the run's
 * seed alone fix the battle's seed; a new folder and a new game are then made for it, while the
 * sound clips are built once in the constructor and added to each game. Control then loops through
 * autopilot, frame and watch until the watch reports an outcome or time runs out.
 */
#include "sim/battle_runner.h"

#include <algorithm>

#include "platform/audio/audio_backend.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "scenes/map_scene.h"
#include "scenes/scene_list.h"
#include "sim/battle_watch.h"
#include "sim/scratch_folder.h"
#include "sound/sound_bank.h"
#include "state/save_defaults.h"
#include "state/vocabulary.h"

namespace zubly::sim {

namespace {

// splitmix64: spreads neighbouring numbers over the whole range.
uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

constexpr uint64_t kAutopilotSalt = 0x5A75B1Eull;

}  // namespace

// The run's seed is mixed before the number goes in, so neighbouring runs don't share battles:
// with a plain xor, seed 2 battle 3 and seed 3 battle 2 would both give 1.
uint64_t battleSeed(uint64_t runSeed, int number) { return mix(mix(runSeed) ^ static_cast<uint64_t>(number)); }

bool isBattleMap(const engine::Assets& assets, const std::string& map) {
  const std::vector<std::string> maps = existingMaps(assets);  // as the scene list registers them
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

BattleRunner::BattleRunner(RunnerDef def) : def_(std::move(def)) { addGameSounds(sounds_); }

BattleRunner::~BattleRunner() = default;

std::unique_ptr<engine::Game> BattleRunner::makeGame(uint64_t seed, const std::string& dataDir) const {
  engine::Services services;
  services.assets = def_.assets;
  // A throwaway folder: its saves need not wait for the disk.
  services.dataFolder = std::make_shared<engine::FixedDataFolder>(dataDir, engine::Durability::Unsynced);
  auto game = std::make_unique<engine::Game>(services, seed, std::make_unique<engine::SilentAudio>());
  game->log().setEcho(false);
  for (const char* name : kGameSounds) game->clips().add(sounds_.get(name));
  game->clips().add(sounds_.get(kMusic));
  registerScenes(*game, def_.hints);
  return game;
}

BattleResult BattleRunner::run(int number) {
  ScratchFolder folder;  // outlives the game that writes into it
  writeAbsentDefaults(SaveFiles(folder.path(), engine::Durability::Unsynced), words::kEnglish, 0);
  const uint64_t seed = battleSeed(def_.seed, number);
  std::unique_ptr<engine::Game> game = makeGame(seed, folder.path());
  if (def_.buildScene)
    def_.buildScene(*game);
  else
    game->loadSceneNow(def_.map);
  BattleWatch watch;
  // Must follow the scene's building: the watch lists the bots and the hero here once, and later
  // arrivals are not tracked for kills or stalls.
  watch.begin(*game);
  Autopilot pilot(seed ^ kAutopilotSalt, def_.autopilot);
  // The cap is tested before a frame, so the last frame can carry the reported seconds slightly
  // past it.
  while (watch.outcome() == Outcome::Open && game->time() < def_.capSeconds) {
    if (!def_.idleHero) pilot.beforeFrame(*game);
    if (beforeFrame) beforeFrame(*game);
    game->frame();
    if (afterFrame) afterFrame(*game);
    // Runs after the hook, so what the hook changes in the game is counted in this same frame.
    watch.afterFrame(*game);
  }
  pilot.stop(*game);
  BattleResult r;
  r.number = number;
  r.seconds = game->time();
  watch.fill(r);
  return r;
}

}  // namespace zubly::sim
