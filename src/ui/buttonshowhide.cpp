#include "ui/buttonshowhide.h"

#include "platform/object.h"

namespace zubly {

void ButtonShowHide::onFrame() {
  // A panel's own active flag counts, not whether its parents are shown.
  bool anyOpen = false;
  for (const engine::ObjectRef* panel : {&SelectLevel, &Shop, &Setting, &Fortune})
    if (engine::Object* p = panel->get(); p && p->activeSelf()) anyOpen = true;
  for (const engine::ObjectRef* button : {&Facebook, &WatchAd})
    if (engine::Object* b = button->get()) b->setActive(!anyOpen);
}

}  // namespace zubly
