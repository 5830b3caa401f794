// The test process's surroundings, set before any test runs: SDL never opens
// a real window or sound card (the game started by end-to-end tests inherits
// this too), and LeakSanitizer is told about SDL's process-lifetime state.
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    // Kept when a developer sets them on purpose.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};
const TestEnvironment kEnvironment;

}  // namespace

// SDL allocates per-thread error buffers and driver state that live until
// SDL_Quit, which a test process never reaches; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
