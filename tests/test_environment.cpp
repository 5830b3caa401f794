// The test process's surroundings, set before any test runs: SDL never opens
// a real window or sound card, no request leaves this machine (the game
// started by end-to-end tests inherits both), and LeakSanitizer is told
// about SDL's process-lifetime state.
#include <cstdlib>
#include <initializer_list>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    // Kept when a developer sets them on purpose.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // libcurl sends every request for another machine through this proxy,
    // where nothing listens (the discard port), so it fails at once: the
    // menu's connectivity probe finds the game offline unless a test says
    // otherwise, and no test waits on or depends on the internet.
    for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      setenv(proxy, "http://127.0.0.1:9", 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  }
};
const TestEnvironment kEnvironment;

}  // namespace

// SDL allocates per-thread error buffers and driver state that live until
// SDL_Quit, which a test process never reaches; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
