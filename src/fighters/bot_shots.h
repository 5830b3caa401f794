#pragma once
// The bot's fire operations: per gun and facing, in the order the steering
// tests them (the guns by their rows' turns, each left then right), read
// from a table of guns (the loadout's by default).
#include <span>
#include <vector>

#include "state/loadout.h"

namespace zubly {

struct BotShot {
  int index = 0;  // the gun's row in the table
  bool right = false;
  const loadout::Gun* gun = nullptr;
};

inline constexpr int kFireDraw = 6;  // a fire test is won on this draw

std::vector<BotShot> botShotsOf(std::span<const loadout::Gun> guns);
const std::vector<BotShot>& botShots();  // of the loadout's guns

}  // namespace zubly
