#include "app/zubly_app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <variant>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/data_folder_claim.h"
#include "app/scene_art_list.h"
#include "app/script_loading.h"
#include "platform/audio/clip_prerenderer.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/automation/script_runner.h"
#include "platform/frontend/sdl_frontend.h"
#include "platform/game.h"
#include "platform/main_loop.h"
#include "platform/services/desktop_services.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_loop.h"
#include "platform/web/page_bridge.h"
#endif
#include "rewards/house_ad_overlay.h"
#include "scenes/map_scene.h"
#include "scenes/prefabs/house_ad_prefab.h"
#include "scenes/scene_list.h"
#include "sim/simulate.h"
#include "sound/sound_bank.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "state/vocabulary.h"

namespace zubly {

constexpr const char* kOrganisation = "zubly";
constexpr const char* kAppName = "Zubly";
constexpr uint64_t kAdSeedSalt = 0xAD5EED;
constexpr int kExitOk = 0, kExitStartFailed = 1, kExitUsage = 2, kExitScriptFailed = 3;

static int usage(const std::string& message) {
  std::fprintf(stderr, "zubly: %s\n%s", message.c_str(), usageText());
  return kExitUsage;
}

static std::unique_ptr<engine::ScriptRunner> makeRunner(engine::Script script, const std::string& name,
                                                        engine::SdlFrontend& frontend) {
  engine::ScriptRunnerDef def{
      .scriptName = name,
      .pointers = &frontend.input().pointers(),
      .keys = &frontend.input().keys(),
      .screenshot = [&frontend](engine::Game& g, const std::string& path) { return frontend.screenshot(g, path); },
      .endWhenDone = frontend.headless(),
  };
  return std::make_unique<engine::ScriptRunner>(std::move(script), std::move(def));
}

namespace {

// Pieces of work a coming scene's pictures are split over (threads on the desktop).
constexpr int kMenuArtParts = 4;

// Everything a run needs, owned by its loop: on the desktop the loop runs
// on runApp's stack; in a browser runApp returns and the page's frames run
// the loop, so nothing of the run may live on that stack.
struct Run {
  ClaimedDataFolder data;  // locked for the whole run
  std::unique_ptr<engine::Game> game;
  std::optional<engine::ClipPrerenderer> sounds;
  std::unique_ptr<engine::SdlFrontend> frontend;
  std::unique_ptr<engine::ScriptRunner> runner;
  std::optional<engine::MainLoop> loop;

  ~Run() {
#ifdef __EMSCRIPTEN__
    engine::exposeToPage(nullptr, nullptr);
#endif
  }
  int exitCode() const { return runner && runner->failed() ? kExitScriptFailed : kExitOk; }
};

}  // namespace

int runApp(int argc, const char* const* argv) {
  auto parsed = parseCommandLine(argc, argv);
  if (auto* err = std::get_if<engine::UsageError>(&parsed)) return usage(err->message);
  const CommandLine& command = std::get<CommandLine>(parsed);
  const engine::LaunchOptions& opt = command.launch;
  // Art, maps and fonts: beside the game where it is installed, or a folder given.
  std::string error;
  auto assets = engine::findAssets({.override = opt.assetsDir, .installed = ZUBLY_INSTALLED_ASSETS}, error);
  if (!assets) {
    std::fprintf(stderr, "zubly: cannot start: %s\n", error.c_str());
    return kExitStartFailed;
  }
  // The battle simulator runs headless on its own games, without the loop below.
  if (!command.simulateMap.empty())
    return sim::runSimulation({.assets = *assets,
                               .map = command.simulateMap,
                               .battles = command.battles,
                               .seed = opt.seed,
                               .idleHero = command.idleHero,
                               .skill = command.skill,
                               .tuning = command.tuning},
                              std::cout, std::cerr);

  // A bad script fails before any window opens.
  std::optional<engine::Script> script;
  if (!opt.script.empty() && !(script = loadScript(opt.script))) return kExitScriptFailed;

  // So does a second game on the same data folder: it would write the same saves.
  auto run = std::make_unique<Run>();
  run->data = claimDataFolder(opt.dataDir, kOrganisation, kAppName);
  const ClaimedDataFolder& data = run->data;
  if (!data.badDataDir.empty()) return usage(data.badDataDir);
  if (!data.error.empty()) {
    std::fprintf(stderr, "zubly: cannot start: %s\n", data.error.c_str());
    return kExitStartFailed;
  }

  uint64_t seed = opt.seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::unique_ptr<engine::AudioBackend> audio;
  if (!opt.headless) audio = engine::openDeviceAudio();
  engine::Services services = engine::desktopServices(data.folder, *assets);
  // Ads come from the local ad network; its fill draws have a seed of their own.
  auto adNetwork = makeLocalAdNetwork(services.events, seed ^ kAdSeedSalt, command.adFill);
  services.ads = adNetwork;
  run->game = std::make_unique<engine::Game>(std::move(services), seed, std::move(audio));
  engine::Game& game = *run->game;
  showHouseAdsIn(game, *adNetwork, houseAdBuilders());
  // A money move a kill cut short is finished, and a battle fee taken for a
  // battle that never started comes back, before anything reads the coins.
  finishMoneyMoves(saveFilesOf(game), game.log());
  addGameSounds(game.clips());
  // A device plays the samples: they are prepared ahead from now on, the
  // music first, while the game starts. Silence needs only their lengths.
  if (game.audio().playsSamples()) run->sounds.emplace(*game.services().ahead, renderAheadOrder(game.clips()));
  registerScenes(game);

  // A map file given on the command line is played at once unless --scene
  // names another start.
  std::string mapScene = command.mapFile.empty()
                             ? ""
                             : registerMapFile(game, command.mapFile, command.hints ? Hints::Offered : Hints::Off);
  std::string scene = !opt.scene.empty() ? opt.scene : !mapScene.empty() ? mapScene : firstScene();
  if (!game.scenes().has(scene)) return usage("no scene named " + scene);
  game.loadSceneNow(scene);

  // The window opens once the first scene is built: the scene's pictures are
  // rasterised meanwhile.
  run->frontend = engine::SdlFrontend::open(
      {.headless = opt.headless, .title = kAppName, .assets = *assets, .controls = gameControls()}, error, &game);
  if (!run->frontend) {
    std::fprintf(stderr, "zubly: cannot start: %s\n", error.c_str());
    return kExitStartFailed;
  }

  // The logo holds its seconds before the menu: the menu's pictures are
  // rasterised meanwhile, split over several pieces of work.
  if (!opt.headless && scene == scenes::kLogo) {
    std::vector<engine::ArtSize> menuArt = sceneArtList(game, scenes::kMenu, run->frontend->screenCanvas());
    if (!menuArt.empty())
      run->frontend->prepareAhead(game, scenes::kMenu,
                                  std::make_shared<engine::ArtAhead>(*game.services().ahead, *assets,
                                                                     std::move(menuArt), kMenuArtParts));
  }

  // So are a battle's during the mode's pause before it (or any scene
  // announced seconds ahead).
  if (!opt.headless)
    run->frontend->listAnnouncedScenesWith(
        [](engine::Game& g, const std::string& name, const engine::Canvas& canvas) {
          return sceneArtList(g, name, canvas);
        },
        kMenuArtParts);

  if (script) run->runner = makeRunner(std::move(*script), opt.script, *run->frontend);
  run->loop.emplace(game, run->frontend.get(), run->runner.get(), engine::RunLimits{opt.frames});
#ifdef __EMSCRIPTEN__
  engine::exposeToPage(&game, &run->frontend->input().canvas());
  engine::runInBrowser([run = std::shared_ptr<Run>(std::move(run))] { return run->loop->step(); });
  return kExitOk;
#else
  engine::runMainLoop(*run->loop);
  return run->exitCode();
#endif
}

}  // namespace zubly
