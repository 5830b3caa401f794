/*
 * Matches an object's name exactly against the loadout's pickup names, in table order.
 */
#include "fighters/gun_pickups.h"

#include "state/loadout.h"

namespace zubly {

int pickupGunIndex(const std::string& objectName) {
  for (int i = 0; i < loadout::kGunCount; ++i)
    if (objectName == loadout::kGuns[i].pickup) return i;
  return -1;
}

}  // namespace zubly
