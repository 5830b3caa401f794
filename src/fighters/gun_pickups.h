#pragma once
// The gun pickups that a portal makes, recognised by their copy names.
#include <span>
#include <string>

#include "state/loadout.h"

namespace zubly {

// Index into the loadout's guns (gun1, gun3, gun4, gun5, gun7) of the gun
// that a pickup of this name gives, or -1 when the name is no pickup's.
int pickupGunIndex(const std::string& objectName);
// The same among the rows of `guns`.
int pickupGunIndex(const std::string& objectName, std::span<const loadout::Gun> guns);

}  // namespace zubly
