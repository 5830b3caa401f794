#include "fighters/bot_pickups.h"

#include <array>

#include "fighters/gun_pickups.h"
#include "state/loadout.h"

namespace zubly {

namespace {

// Per gun, in the loadout's order: the random-jump range and the blade's gap.
struct PickupRule {
  int jumpFrom = 0, jumpTo = 0;
  bool setsGap = false;
};
constexpr std::array<PickupRule, loadout::kGunCount> kRules{{
    {50, 109, false},  // gun1
    {30, 59, false},   // gun3
    {20, 39, false},   // gun4
    {50, 99, false},   // gun5
    {30, 39, true},    // gun7
}};

}  // namespace

std::optional<BotPickup> botPickup(const std::string& objectName) {
  int index = pickupGunIndex(objectName);
  if (index < 0) return std::nullopt;
  const PickupRule& rule = kRules[index];
  return BotPickup{index, loadout::kGuns[index].number, rule.jumpFrom, rule.jumpTo, rule.setsGap};
}

}  // namespace zubly
