#pragma once
// The menu's picture of the hero wears one hat of the eleven at a time.
#include <cstdint>

#include "state/loadout.h"
#include "ui/refs.h"

namespace zubly {

// Shows hat `number` (1 to 11) of a behaviour's hat fields and hides the
// other ten; any other number changes nothing. Returns whether it was a hat.
template <class Carrier>
bool showOnlyHat(Carrier& carrier, int32_t number) {
  if (number < 1 || number > loadout::kHatCount) return false;
  for (size_t i = 0; i < carrier.hats.size(); ++i) setShown(carrier.hats[i], static_cast<int32_t>(i + 1) == number);
  return true;
}

}  // namespace zubly
