// From the request to load the main menu to its first frame on the screen:
// the scene change at the end of the asking frame, the menu's build, its
// start-up (which waits for the connectivity probe that the load request
// started on a worker thread) and the first frame drawn at 1280 × 720 with
// a cold texture cache. Online against a local server, offline with the
// connection refused at once, and offline with a server that never answers
// (the probe's 3 s limit); and that last case once more with the probe made
// by the start-up itself, as it would be without the load's head start.
// Real time: the probe's wait is the point.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/game.h"
#include "platform/render/renderer.h"
#include "platform/services/desktop_services.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scene_list.h"
#include "state/vocabulary.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"
#include "support/tiny_http_server.h"

namespace {

// Accepts connections into its backlog and never answers them.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 64);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// An offscreen target with the game's renderer.
struct Screen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  engine::Canvas canvas;
  ~Screen() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

void loadToFirstFrame(benchmark::State& state, const std::string& probeAddress, bool probeAhead = true) {
  zubly::test::TempFolder folder("zubly-menu-bench");
  Screen screen;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Services services = engine::desktopServices(std::make_shared<engine::FixedDataFolder>(folder.path()),
                                                        zubly::test::sourceAssets());
    auto game = std::make_unique<engine::Game>(services, 1);
    game->log().setEcho(false);
    zubly::registerScenes(*game);
    zubly::registerMenuScene(*game, {.probeAddress = probeAddress});
    if (!probeAhead) game->scenes().prepare(zubly::scenes::kMenu, [](engine::Game&) {});
    game->scenes().add("before", [](engine::Game&) {});
    game->loadSceneNow("before");
    auto renderer = std::make_unique<engine::Renderer>(screen.sdl, zubly::test::sourceAssets());
    state.ResumeTiming();

    game->loadScene(zubly::scenes::kMenu);
    game->frame();  // the asking frame ends with the scene change
    game->frame();  // the start-up, then the menu's first frame
    renderer->draw(*game, screen.canvas);
    benchmark::DoNotOptimize(screen.surface->pixels);
  }
}

void BM_MenuLoadOnline(benchmark::State& state) {
  zubly::test::TinyHttpServer server;
  loadToFirstFrame(state, server.url("/"));
}
void BM_MenuLoadOfflineRefused(benchmark::State& state) {
  loadToFirstFrame(state, "http://127.0.0.1:" + std::to_string(zubly::test::closedPort()) + "/");
}
void BM_MenuLoadOfflineNoAnswer(benchmark::State& state) {
  SilentServer server;
  loadToFirstFrame(state, server.url());
}
void BM_MenuLoadOfflineNoAnswerProbedAtStartUp(benchmark::State& state) {
  SilentServer server;
  loadToFirstFrame(state, server.url(), false);
}

}  // namespace

BENCHMARK(BM_MenuLoadOnline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuLoadOfflineRefused)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuLoadOfflineNoAnswer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_MenuLoadOfflineNoAnswerProbedAtStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
