#pragma once
// What each portal pickup gives a bot: the gun it then carries and the new
// range of its random-jump draw.
#include <optional>
#include <span>
#include <string>

#include "state/loadout.h"

namespace zubly {

struct BotPickup {
  int index = 0;     // gun object shown: its index in the loadout
  int gun = 0;       // gun number carried
  int jumpFrom = 0;  // randomjump drawn from jumpFrom to jumpTo, inclusive
  int jumpTo = 0;
  bool setsGap = false;  // the blade also sets the gap to the hero
};

// The pickup of this object name, or nothing when it is no pickup's name.
std::optional<BotPickup> botPickup(const std::string& objectName);
// The same among the rows of `guns`.
std::optional<BotPickup> botPickup(const std::string& objectName, std::span<const loadout::Gun> guns);

}  // namespace zubly
