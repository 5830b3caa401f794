#pragma once
// The gun pickups that a portal makes, recognised by their copy names.
#include <string>

namespace zubly {

inline constexpr int kHeroGunCount = 5;  // gun1, gun3, gun4, gun5, gun7

// Index 0..4 of the gun (gun1, gun3, gun4, gun5, gun7) that a pickup of
// this name gives, or -1 when the name is no pickup's.
int pickupGunIndex(const std::string& objectName);

}  // namespace zubly
