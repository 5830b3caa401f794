/*
 * Release activates the wired object; an absent one is skipped.
 */
#include "ui/showpanel.h"

#include "platform/object.h"

namespace zubly {

void showpanel::onPointerUp() {
  if (engine::Object* o = visible.get()) o->setActive(true);
}

}  // namespace zubly
