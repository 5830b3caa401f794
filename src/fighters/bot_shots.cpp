/*
 * Lists the fire tests of a gun table, a left and a right one per gun whose turn is not negative.
 */
#include "fighters/bot_shots.h"

#include <algorithm>

namespace zubly {

// Entries point into `guns`, so the table must outlive the list.
std::vector<BotShot> botShotsOf(std::span<const loadout::Gun> guns) {
  std::vector<BotShot> shots;
  for (size_t i = 0; i < guns.size(); ++i)
    if (guns[i].botShot.turn >= 0)
      for (bool right : {false, true}) shots.push_back({static_cast<int>(i), right, &guns[i]});
  // Stability keeps each gun's left entry ahead of its right one, as both compare equal.
  std::stable_sort(shots.begin(), shots.end(),
                   [](const BotShot& a, const BotShot& b) { return a.gun->botShot.turn < b.gun->botShot.turn; });
  return shots;
}

const std::vector<BotShot>& botShots() {
  static const std::vector<BotShot> shots = botShotsOf(loadout::kGuns);
  return shots;
}

}  // namespace zubly
