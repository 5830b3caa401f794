/*
 * Swaps what is on screen through four independent calls, keeping no state between presses.
 */
#include "menu/openlevel.h"

#include "ui/refs.h"

namespace zubly {

void openlevel::onPointerUp() {
  setShown(whatopen, true);
  setShown(me, false);
  setShown(nocoin, false);
  setShown(gamewindow, true);
}

}  // namespace zubly
