#pragma once
// The battle simulator's command:
//   zubly --simulate MAP --battles N [--seed S] [--idle | --skill novice|average|expert]
//         [--tune NAME=VALUE]... [--tune-file FILE]...
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/assets.h"
#include "sim/skill.h"
#include "state/tuning_list.h"

namespace zubly::sim {

struct SimulationDef {
  engine::Assets assets;                 // the game's art, maps and fonts
  std::string map;                       // a battle map's scene name
  int battles = 0;                       // how many battles to play
  std::optional<uint64_t> seed;          // empty: seeded from the clock
  bool idleHero = false;                 // nobody at the hero's buttons
  Skill skill = Skill::Average;          // how well the autopilot plays
  std::vector<tuning::Override> tuning;  // rows of the tuning list played with other values
};

// Plays the battles, printing one line per battle and a summary to `out`,
// and a line for each stall to `err`; with `tuning` the lines say so and
// the summary names the values.
// Returns 0, or 2 (with a message on `err`) when the map is not a battle map.
int runSimulation(const SimulationDef& def, std::ostream& out, std::ostream& err);

}  // namespace zubly::sim
