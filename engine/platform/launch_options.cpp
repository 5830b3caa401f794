#include "platform/launch_options.h"

#include <charconv>
#include <cstring>

namespace engine {

const char* usageText() {
  return "usage: zubly [--headless] [--data-dir DIR] [--scene NAME] [--seed N] [--frames N]\n"
         "             [--script FILE]\n"
         "       zubly --simulate MAP --battles N [--seed N]\n";
}

template <class T>
static bool parseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && p == end && p != text;
}

std::variant<LaunchOptions, UsageError> parseLaunchOptions(int argc, const char* const* argv) {
  LaunchOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // The next argument, unless there is none or it is the next option: a
    // forgotten value must not turn "--headless" into a folder name.
    auto value = [&](const char*& out) -> bool {
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) return false;
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--data-dir" || arg == "--scene" || arg == "--script" || arg == "--simulate") {
      if (!value(v) || !*v) return UsageError{arg + " needs a value"};
      (arg == "--data-dir" ? o.dataDir : arg == "--scene" ? o.scene : arg == "--script" ? o.script : o.simulateMap) = v;
    } else if (arg == "--seed") {
      uint64_t seed;
      if (!value(v) || !parseNumber(v, seed)) return UsageError{"--seed needs a whole number"};
      o.seed = seed;
    } else if (arg == "--frames") {
      int64_t n;
      if (!value(v) || !parseNumber(v, n) || n < 0) return UsageError{"--frames needs a whole number >= 0"};
      o.frames = n;
    } else if (arg == "--battles") {
      int n;
      if (!value(v) || !parseNumber(v, n) || n <= 0) return UsageError{"--battles needs a whole number > 0"};
      o.battles = n;
    } else {
      return UsageError{"unknown option: " + arg};
    }
  }
  if (!o.simulateMap.empty() && o.battles == 0) return UsageError{"--simulate needs --battles N"};
  if (o.simulateMap.empty() && o.battles != 0) return UsageError{"--battles goes with --simulate"};
  if (!o.simulateMap.empty()) o.headless = true;
  return o;
}

}  // namespace engine
