#pragma once
// The gun pickups that a portal makes, recognised by their copy names.
#include <string>

namespace zubly {

// Index into the loadout's guns (gun1, gun3, gun4, gun5, gun7) of the gun
// that a pickup of this name gives, or -1 when the name is no pickup's.
int pickupGunIndex(const std::string& objectName);

}  // namespace zubly
