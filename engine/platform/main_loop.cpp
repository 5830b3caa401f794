#include "platform/main_loop.h"

#include <SDL.h>

#include "platform/game.h"

namespace engine {

static bool quitRequested(Game& game) { return game.services().app && game.services().app->quitRequested(); }

// At most this many logic frames catch up after a stall, so a long pause
// (a debugger, a slow disk) does not fast-forward the game.
constexpr int kMaxCatchUpFrames = 5;

void runMainLoop(Game& game, Frontend* frontend, FrameHook* hook, RunLimits limits) {
  const bool paced = frontend && !frontend->unpaced();
  const double ticksPerFrame = static_cast<double>(SDL_GetPerformanceFrequency()) / FrameClock::kFramesPerSecond;
  uint64_t last = SDL_GetPerformanceCounter();
  double owed = 1.0;  // frames owed to the wall clock; the first runs at once
  int64_t ran = 0;
  auto limitReached = [&] { return limits.frames && ran >= *limits.frames; };

  while (!limitReached() && !quitRequested(game)) {
    if (frontend && !frontend->pollEvents(game)) break;
    if (paced) {
      uint64_t now = SDL_GetPerformanceCounter();
      owed += static_cast<double>(now - last) / ticksPerFrame;
      last = now;
      if (owed > kMaxCatchUpFrames) owed = kMaxCatchUpFrames;
    } else {
      owed = 1.0;
    }
    bool stop = false;
    while (owed >= 1.0 && !limitReached() && !quitRequested(game)) {
      if (hook && !hook->beforeFrame(game)) {
        stop = true;
        break;
      }
      if (!game.paused()) {
        game.frame();
        ++ran;
      }
      owed -= 1.0;
    }
    if (frontend) frontend->present(game);
    if (stop) break;
    // Past the last frame there is nothing to wait for.
    if (paced && owed < 1.0 && !limitReached()) {
      double waitMs = (1.0 - owed) * 1000.0 / FrameClock::kFramesPerSecond;
      if (waitMs >= 1.0) SDL_Delay(static_cast<uint32_t>(waitMs));
    }
  }
}

}  // namespace engine
