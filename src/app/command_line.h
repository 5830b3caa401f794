#pragma once
// The game's command line: the engine's launch options, plus the battle
// simulator's `--simulate MAP --battles N [--idle]`.
#include <string>
#include <variant>

#include "platform/launch_options.h"

namespace zubly {

struct CommandLine {
  engine::LaunchOptions launch;
  std::string simulateMap;  // battle simulator: the map; empty: play the game
  int battles = 0;          // battle simulator: how many battles
  bool idleHero = false;    // battle simulator: leave the hero untouched
};

std::variant<CommandLine, engine::UsageError> parseCommandLine(int argc, const char* const* argv);
const char* usageText();

}  // namespace zubly
