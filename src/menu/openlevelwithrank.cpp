/*
 * Compares the rank read from the menu's label with the rank each mode needs, and hides the lock
 * overlays it reaches. Both the single-lock methods and the opening of all owned locks read the
 * label afresh, so it must be filled before they run.
 */
#include "menu/openlevelwithrank.h"

#include "menu/battle_modes.h"
#include "state/save_files.h"
#include "ui/refs.h"

namespace zubly {

void Openlevelwithrank::GoToShop() {
  setShown(Shop, true);
  setShown(SelectLevel, false);
}

void Openlevelwithrank::leveltwoopen() { openAtRank(2, lockLevel1, NoRank2); }
void Openlevelwithrank::levelthreeopen() { openAtRank(3, lockLevel2, NoRank3); }
void Openlevelwithrank::levelfouropen() { openAtRank(4, lockLevel3, NoRank4); }
void Openlevelwithrank::levelfiveopen() { openAtRank(5, lockLevel4, NoRank5); }

void Openlevelwithrank::onShownChanged(bool shown) {
  if (shown) openOwnedLocks();
}

void Openlevelwithrank::openAtRank(int mode, const engine::ObjectRef& lock, const engine::ObjectRef& noRank) {
  if (rankShown() >= modes::mode(mode).rank)
    setShown(lock, false);
  else
    setShown(noRank, true);
}

void Openlevelwithrank::openOwnedLocks() {
  const int rank = rankShown();
  const engine::ObjectRef* locks[] = {&lockLevel1, &lockLevel2, &lockLevel3, &lockLevel4};
  // Mode 1 has no lock, so mode 2 takes locks[0] and mode 5 locks[3]; the array needs one entry
  // for each mode from 2 to kCount.
  for (int mode = 2; mode <= modes::kCount; ++mode)
    if (rank >= modes::mode(mode).rank) setShown(*locks[mode - 2], false);
}

int Openlevelwithrank::rankShown() const {
  const auto text = labelOf(zvannum);
  return text ? parseInt32(*text).value_or(0) : 0;
}

}  // namespace zubly
