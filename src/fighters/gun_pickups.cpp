/*
 * Finds a gun's row by exact match of its pickup name; with duplicate names the first row wins.
 */
#include "fighters/gun_pickups.h"

#include "state/loadout.h"

namespace zubly {

int pickupGunIndex(const std::string& objectName, std::span<const loadout::Gun> guns) {
  for (size_t i = 0; i < guns.size(); ++i)
    if (objectName == guns[i].pickup) return static_cast<int>(i);
  return -1;
}

int pickupGunIndex(const std::string& objectName) { return pickupGunIndex(objectName, loadout::kGuns); }

}  // namespace zubly
