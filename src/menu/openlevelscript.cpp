/*
 * Each method shows its own object and hides none of the others, so several can be visible
 * together.
 */
#include "menu/openlevelscript.h"

#include "ui/refs.h"

namespace zubly {

void OpenLevelScript::OpenSlect1() { setShown(Select1, true); }
void OpenLevelScript::OpenSlect2() { setShown(Select2, true); }
void OpenLevelScript::OpenSlect3() { setShown(Select3, true); }
void OpenLevelScript::OpenSlect4() { setShown(Select4, true); }

}  // namespace zubly
