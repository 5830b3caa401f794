/*
 * Turns a pickup's object name into what a bot gains, copying the number, jump range and gap flag
 * from the matching gun row.
 */
#include "fighters/bot_pickups.h"

#include "fighters/gun_pickups.h"
#include "state/loadout.h"

namespace zubly {

std::optional<BotPickup> botPickup(const std::string& objectName, std::span<const loadout::Gun> guns) {
  int index = pickupGunIndex(objectName, guns);
  // Must precede the cast, since -1 as size_t would index far outside the table.
  if (index < 0) return std::nullopt;
  const loadout::Gun& g = guns[static_cast<size_t>(index)];
  return BotPickup{index, g.number, g.botPickup.jumpFrom, g.botPickup.jumpTo, g.botPickup.setsGap};
}

std::optional<BotPickup> botPickup(const std::string& objectName) { return botPickup(objectName, loadout::kGuns); }

}  // namespace zubly
