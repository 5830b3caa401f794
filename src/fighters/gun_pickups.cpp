#include "fighters/gun_pickups.h"

#include "state/vocabulary.h"

namespace zubly {

int pickupGunIndex(const std::string& objectName) {
  const char* pickups[kHeroGunCount] = {names::kGun1Pickup, names::kGun3Pickup, names::kGun4Pickup,
                                      names::kGun5Pickup, names::kGun7Pickup};
  for (int i = 0; i < kHeroGunCount; ++i)
    if (objectName == pickups[i]) return i;
  return -1;
}

}  // namespace zubly
