/*
 * Release deactivates the wired object; an absent one is skipped.
 */
#include "ui/cancelbtn.h"

#include "platform/object.h"

namespace zubly {

void cancelbtn::onPointerUp() {
  if (engine::Object* o = visible.get()) o->setActive(false);
}

}  // namespace zubly
