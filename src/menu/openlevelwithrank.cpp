/*
 * Four entry points feed one comparison with the rank label, so the outcome depends on the text
 * shown at that moment.
 */
#include "menu/openlevelwithrank.h"

#include "ui/refs.h"

namespace zubly {

void Openlevelwithrank::GoToShop() {
  setShown(Shop, true);
  setShown(SelectLevel, false);
}

void Openlevelwithrank::leveltwoopen() { openAtRank("2", lockLevel1, NoRank2); }
void Openlevelwithrank::levelthreeopen() { openAtRank("3", lockLevel2, NoRank3); }
void Openlevelwithrank::levelfouropen() { openAtRank("4", lockLevel3, NoRank4); }
void Openlevelwithrank::levelfiveopen() { openAtRank("5", lockLevel4, NoRank5); }

// Lock numbers run one below the rank: with the label at "3", levelthreeopen hides lockLevel2 and
// leveltwoopen shows NoRank2.
void Openlevelwithrank::openAtRank(const char* rank, const engine::ObjectRef& lock, const engine::ObjectRef& noRank) {
  if (labelOf(zvannum) == rank)
    setShown(lock, false);
  else
    setShown(noRank, true);
}

}  // namespace zubly
