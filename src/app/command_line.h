#pragma once
// The game's command line: the engine's launch options, plus
// `--ad-fill always|never|RATE` (how often the local ad network fills an ad:
// never means no ads at all), `--map FILE [--hints]` (plays a battle map from
// a Tiled file, for map makers and tests; with the first battle's hints
// offered), and the battle simulator's
// `--simulate MAP --battles N [--idle | --skill novice|average|expert]
// [--tune NAME=VALUE]... [--tune-file FILE]...` (the tuning list's
// overrides, in the order given: a later one of the same value wins). Options that would have no effect
// in the chosen mode are usage errors.
#include <optional>
#include <string>
#include <variant>

#include <vector>

#include "platform/launch_options.h"
#include "sim/skill.h"
#include "state/tuning_list.h"

namespace zubly {

struct CommandLine {
  engine::LaunchOptions launch;
  std::string simulateMap;                 // battle simulator: the map; empty: play the game
  int battles = 0;                         // battle simulator: how many battles
  bool idleHero = false;                   // battle simulator: leave the hero untouched
  sim::Skill skill = sim::Skill::Average;  // battle simulator: how well the autopilot plays
  bool skillGiven = false;
  std::optional<double> adFill;          // share of ad loads filled, 0 to 1; empty: the setting
  std::string mapFile;                   // a Tiled map to play; empty: none
  bool hints = false;                    // that map offers the first battle's hints
  std::vector<tuning::Override> tuning;  // battle simulator: tuning list overrides
};

// "always" (1), "never" (0) or a share from 0 to 1 ("0.25").
std::optional<double> parseAdFill(const char* text);

std::variant<CommandLine, engine::UsageError> parseCommandLine(int argc, const char* const* argv);
const char* usageText();

}  // namespace zubly
