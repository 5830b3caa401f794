#pragma once
// The browser's main loop: a page cannot block, so the game's loop runs one
// pass per displayed frame (requestAnimationFrame), called back by the
// browser. `pass` owns everything the run needs (game, front end) and
// returns false when the run is over; it is then let go.
#include <functional>

namespace engine {

void runInBrowser(std::function<bool()> pass);

}  // namespace engine
