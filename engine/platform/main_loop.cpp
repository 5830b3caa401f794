#include "platform/main_loop.h"

#include <SDL.h>

#include <chrono>

#include "platform/game.h"

namespace engine {

static bool quitRequested(Game& game) { return game.services().app && game.services().app->quitRequested(); }

// At most this many logic frames catch up after a stall, so a long pause
// (a debugger, a slow disk, a page in the background) does not fast-forward
// the game.
constexpr int kMaxCatchUpFrames = 5;
// Work prepared ahead in slices gets what is left of a displayed frame's
// time (1/60 s) after the pass, less this much (ms), which the browser and
// the drawing keep.
constexpr double kFrameReserveMs = 4.0;

MainLoop::MainLoop(Game& game, Frontend* frontend, FrameHook* hook, RunLimits limits)
    : game_(game),
      frontend_(frontend),
      hook_(hook),
      limits_(limits),
      paced_(frontend && !frontend->unpaced()),
      ticksPerFrame_(static_cast<double>(SDL_GetPerformanceFrequency()) / FrameClock::kFramesPerSecond),
      last_(SDL_GetPerformanceCounter()) {}

bool MainLoop::step() {
  if (limitReached() || quitRequested(game_)) return false;
  const uint64_t began = SDL_GetPerformanceCounter();
  if (frontend_ && !frontend_->pollEvents(game_)) return false;
  if (paced_) {
    uint64_t now = SDL_GetPerformanceCounter();
    owed_ += static_cast<double>(now - last_) / ticksPerFrame_;
    last_ = now;
    if (owed_ > kMaxCatchUpFrames) owed_ = kMaxCatchUpFrames;
  } else {
    owed_ = 1.0;
  }
  bool stop = false;
  while (owed_ >= 1.0 && !limitReached() && !quitRequested(game_)) {
    if (hook_ && !hook_->beforeFrame(game_)) {
      stop = true;
      break;
    }
    if (!game_.paused()) {
      game_.frame();
      ++ran_;
    }
    owed_ -= 1.0;
  }
  if (frontend_) frontend_->present(game_);
  if (stop) return false;
  if (Preparer* ahead = game_.services().ahead.get()) {
    const double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - began) * 1000.0 /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const double spareMs = 1000.0 / FrameClock::kFramesPerSecond - spentMs - kFrameReserveMs;
    ahead->runFor(std::chrono::microseconds(spareMs > 0 ? static_cast<int64_t>(spareMs * 1000) : 0));
  }
  return !limitReached();
}

double MainLoop::msUntilNextFrame() const {
  if (!paced_ || owed_ >= 1.0 || limitReached()) return 0;
  return (1.0 - owed_) * 1000.0 / FrameClock::kFramesPerSecond;
}

void runMainLoop(Game& game, Frontend* frontend, FrameHook* hook, RunLimits limits) {
  MainLoop loop(game, frontend, hook, limits);
  runMainLoop(loop);
}

void runMainLoop(MainLoop& loop) {
  while (loop.step()) {
    // Past the last frame there is nothing to wait for.
    const double waitMs = loop.msUntilNextFrame();
    if (waitMs >= 1.0) SDL_Delay(static_cast<uint32_t>(waitMs));
  }
}

}  // namespace engine
