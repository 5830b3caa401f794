#include "platform/web/browser_loop.h"

#include <emscripten.h>

namespace engine {

// The page learns when the first frame was drawn (Module.zublyFirstFrame,
// ms since navigation), how long each pass kept the main thread (ms, into
// Module.zublyPassTimes while a bench holds an array there) and when the
// run is over (Module.zublyEnded).
static void onFrame(void* arg) {
  auto* pass = static_cast<std::function<bool()>*>(arg);
  const double began = emscripten_get_now();
  const bool going = (*pass)();
  EM_ASM(
      {
        if (!Module.zublyFirstFrame) Module.zublyFirstFrame = performance.now();
        if (Module.zublyPassTimes) Module.zublyPassTimes.push($0);
      },
      emscripten_get_now() - began);
  if (going) return;
  emscripten_cancel_main_loop();
  delete pass;
  EM_ASM({
    if (Module.zublyEnded) Module.zublyEnded();
  });
}

// Returns at once: the page's runtime stays alive after main returns, and
// the browser calls onFrame from then on.
void runInBrowser(std::function<bool()> pass) {
  emscripten_set_main_loop_arg(onFrame, new std::function<bool()>(std::move(pass)), 0, 0);
}

}  // namespace engine
