#include "fighters/bot_pickups.h"

#include <array>

#include "fighters/gun_pickups.h"

namespace zubly {

std::optional<BotPickup> botPickup(const std::string& objectName) {
  static constexpr std::array<BotPickup, kHeroGunCount> kPickups{{
      {0, 1, 50, 109, false},
      {1, 3, 30, 59, false},
      {2, 4, 20, 39, false},
      {3, 5, 50, 99, false},
      {4, 7, 30, 39, true},
  }};
  int index = pickupGunIndex(objectName);
  if (index < 0) return std::nullopt;
  return kPickups[index];
}

}  // namespace zubly
