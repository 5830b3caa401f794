#include "platform/launch_options.h"

#include <utility>

namespace engine {

namespace {

// The options whose value is a text (a folder, a file, a scene's name).
std::string LaunchOptions::*textOption(const std::string& arg) {
  static const std::pair<const char*, std::string LaunchOptions::*> kTextOptions[] = {
      {"--data-dir", &LaunchOptions::dataDir},
      {"--assets", &LaunchOptions::assetsDir},
      {"--scene", &LaunchOptions::scene},
      {"--script", &LaunchOptions::script},
  };
  for (const auto& [name, field] : kTextOptions)
    if (arg == name) return field;
  return nullptr;
}

}  // namespace

std::variant<LaunchOptions, UsageError> parseLaunchOptions(int argc, const char* const* argv,
                                                           std::span<const ExtraOption> extra) {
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
    } else if (std::string LaunchOptions::*text = textOption(arg)) {
      if (!value(v) || !*v) return UsageError{arg + " needs a value"};
      o.*text = v;
    } else if (arg == "--seed") {
      uint64_t seed;
      if (!value(v) || !parseWholeNumber(v, seed)) return UsageError{"--seed needs a whole number"};
      o.seed = seed;
    } else if (arg == "--frames") {
      int64_t n;
      if (!value(v) || !parseWholeNumber(v, n) || n < 0) return UsageError{"--frames needs a whole number >= 0"};
      o.frames = n;
    } else {
      const ExtraOption* option = nullptr;
      for (const ExtraOption& e : extra)
        if (e.name == arg) option = &e;
      if (!option) return UsageError{"unknown option: " + arg};
      if (option->takesValue) value(v);
      if (std::string error = option->apply(v); !error.empty()) return UsageError{error};
    }
  }
  return o;
}

}  // namespace engine
