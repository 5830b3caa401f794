/*
 * Records the button's resting height and later reads any other height as held; a missing button
 * leaves the record unchanged and reads as not held.
 */
#include "weapons/fire_button.h"

#include "platform/object.h"
#include "platform/ui/widgets.h"

namespace zubly {

void FireButtonReader::record(const engine::ObjectRef& button) {
  engine::Object* b = button.get();
  if (!b) return;
  resting_ = b->position().y;
  // A button already pressed at this moment stands kPressLift above its rest, so the lift is taken
  // off; otherwise the pressed height would count as rest.
  if (auto* widget = b->get<engine::Button>(); widget && widget->pressed()) resting_ -= kPressLift;
}

bool FireButtonReader::held(const engine::ObjectRef& button) const {
  engine::Object* b = button.get();
  return b && b->position().y != resting_;
}

}  // namespace zubly
