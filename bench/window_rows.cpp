// The window rows, in a real window, once with the renderer the game picks
// itself (on this machine OpenGL) and once with SDL's software renderer,
// the fallback where there is none: the game plays the simulator's first
// battle with the autopilot and draws every frame. Drawing: the mean time to
// draw and present a battle frame against a clear and present of the same
// renderer. Slowest frame: the longest frame after the first (logic,
// physics, drawing and presenting) against the 16.7 ms a frame has at 60 Hz.
// Each run opens a fresh front end, so every picture is rasterised afresh as
// at the game's start.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/controls.h"
#include "limits_table.h"
#include "platform/frontend/sdl_frontend.h"
#include "platform/game.h"
#include "sim/battle_runner.h"
#include "support/source_assets.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBarePresents = 200;
constexpr double kFrameBudgetMs = 1000.0 / 60;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct WindowRun {
  std::string renderer;  // SDL's name for it
  double drawMs = 0, bareMs = 0, slowestMs = 0;
  int64_t slowestFrame = 0;
  int64_t frames = 0, overBudget = 0;  // frames after the first, and those longer than one at 60 Hz
};

std::optional<WindowRun> runOnce(const Options& o) {
  std::string error;
  auto frontend = engine::SdlFrontend::open(
      {.headless = false, .title = "Zubly", .assets = zubly::test::sourceAssets(), .controls = zubly::gameControls()},
      error);
  if (!frontend) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return std::nullopt;
  }
  WindowRun r;
  zubly::sim::RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = o.seed;
  zubly::sim::BattleRunner runner(def);
  Clock::time_point frameStart;
  double drawn = 0;
  int64_t frames = 0;
  runner.beforeFrame = [&](engine::Game&) {
    SDL_PumpEvents();  // a window must be serviced; the events themselves do not matter here
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    frameStart = Clock::now();
  };
  runner.afterFrame = [&](engine::Game& game) {
    Clock::time_point logicDone = Clock::now();
    frontend->present(game);
    Clock::time_point end = Clock::now();
    if (frames++ == 0) return;  // the first frame rasterises every picture in view
    drawn += ms(logicDone, end);
    r.overBudget += ms(frameStart, end) > kFrameBudgetMs;
    if (ms(frameStart, end) > r.slowestMs) r.slowestMs = ms(frameStart, end), r.slowestFrame = game.frameCount();
  };
  runner.run(1);
  r.frames = frames > 1 ? frames - 1 : 0;
  r.drawMs = r.frames ? drawn / static_cast<double>(r.frames) : 0;

  SDL_Renderer* sdl = SDL_GetRenderer(frontend->window());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdl, &info) == 0) r.renderer = info.name;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kBarePresents; ++i) {
    SDL_SetRenderDrawColor(sdl, 24, 28, 40, 255);
    SDL_RenderClear(sdl);
    SDL_RenderPresent(sdl);
  }
  r.bareMs = ms(start, Clock::now()) / kBarePresents;
  return r;
}

// `driver`: SDL's render driver to ask for; empty: the game's own pick.
void rendererRows(const Options& o, const char* driver, std::vector<Row>& rows) {
  if (*driver)
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  else
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  std::vector<double> draw, bare, slowest;
  double worst = 0;
  int64_t worstFrame = 0, frames = 0, over = 0;
  std::string name = "none";
  for (int run = 0; run < o.runs; ++run) {
    auto r = runOnce(o);
    if (!r) return;
    name = r->renderer;
    draw.push_back(r->drawMs);
    bare.push_back(r->bareMs);
    slowest.push_back(r->slowestMs);
    if (r->slowestMs > worst) worst = r->slowestMs, worstFrame = r->slowestFrame;
    frames += r->frames, over += r->overBudget;
  }
  const std::string which = *driver ? name + ", the fallback" : name + ", the game's own pick";
  rows.push_back({.measure = "drawing a busy battle frame (" + which + ")",
                  .unit = "ms",
                  .game = median(draw),
                  .limit = median(bare),
                  .goal = Row::Goal::RatioAtMost,
                  .target = 1.5,
                  .note = "mean draw and present over every frame after the first of battle 1, against clear and "
                          "present of the same renderer"});
  rows.push_back({.measure = "slowest frame after the first (" + name + ")",
                  .unit = "ms",
                  .game = median(slowest),
                  .limit = kFrameBudgetMs,
                  .goal = Row::Goal::ValueAtMost,
                  .target = kFrameBudgetMs,
                  .note = "longest frame of battle 1 in a window (the slowest run's was frame " +
                          std::to_string(worstFrame) + "; over all runs " + std::to_string(over) + " of " +
                          std::to_string(frames) + " frames took longer); the limit is one frame at 60 Hz"});
}

}  // namespace

void windowRows(const Options& o, std::vector<Row>& rows) {
  // Presenting would otherwise wait for the (simulated) display refresh,
  // and every figure would read about one refresh.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  rendererRows(o, "", rows);
  rendererRows(o, "software", rows);
}

}  // namespace bench
