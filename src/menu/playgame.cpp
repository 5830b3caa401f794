/*
 * One release handler, with no counterpart here that hides the object again.
 */
#include "menu/playgame.h"

#include "ui/refs.h"

namespace zubly {

void playgame::onPointerUp() { setShown(visible, true); }

}  // namespace zubly
