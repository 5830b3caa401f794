#pragma once
// The command line: zubly [--headless] [--data-dir DIR] [--scene NAME]
// [--seed N] [--frames N] [--script FILE] [--simulate MAP --battles N].
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

struct LaunchOptions {
  bool headless = false;
  std::string dataDir;              // empty: the platform's per-app folder
  std::string scene;                // empty: the first scene
  std::optional<uint64_t> seed;     // empty: seeded from the clock
  std::optional<int64_t> frames;    // stop after this many frames
  std::string script;               // automation script file
  std::string simulateMap;          // battle simulator: the map
  int battles = 0;
};

struct UsageError {
  std::string message;
};

std::variant<LaunchOptions, UsageError> parseLaunchOptions(int argc, const char* const* argv);
const char* usageText();

}  // namespace engine
