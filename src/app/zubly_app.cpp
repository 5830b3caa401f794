#include "app/zubly_app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <variant>

#include "platform/game.h"
#include "platform/launch_options.h"
#include "platform/main_loop.h"
#include "platform/services/desktop_services.h"
#include "scenes/scene_list.h"

namespace zubly {

constexpr const char* kOrganisation = "zubly";
constexpr const char* kAppName = "Zubly";

static int usage(const std::string& message) {
  std::fprintf(stderr, "zubly: %s\n%s", message.c_str(), engine::usageText());
  return 2;
}

int runApp(int argc, const char* const* argv) {
  auto parsed = engine::parseLaunchOptions(argc, argv);
  if (auto* err = std::get_if<engine::UsageError>(&parsed)) return usage(err->message);
  const engine::LaunchOptions& opt = std::get<engine::LaunchOptions>(parsed);

  auto folder = opt.dataDir.empty() ? engine::prefPathDataFolder(kOrganisation, kAppName)
                                    : std::make_shared<engine::FixedDataFolder>(opt.dataDir);
  uint64_t seed = opt.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  engine::Game game(engine::desktopServices(folder), seed);
  registerScenes(game);

  std::string scene = opt.scene.empty() ? firstScene() : opt.scene;
  if (!game.scenes().has(scene)) return usage("no scene named " + scene);
  game.loadSceneNow(scene);

  engine::runMainLoop(game, nullptr, nullptr, {opt.frames});
  return 0;
}

}  // namespace zubly
