#pragma once
// What each portal pickup gives a bot: the gun it then carries and the new
// range of its random-jump draw.
#include <optional>
#include <string>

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

}  // namespace zubly
