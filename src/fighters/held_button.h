#pragma once
// Reading a control button's held state: a button is held while its world
// height differs from the resting height the reader recorded when it
// started. The comparison is exact on purpose (btnposition restores the
// resting height exactly on release).
#include "platform/object.h"
#include "platform/object_ref.h"

namespace zubly {

// Whether the button is held; a button that is gone is never held.
inline bool buttonHeld(const engine::ObjectRef& button, float restingY) {
  const engine::Object* o = button.get();
  return o && o->position().y != restingY;
}

// The height to record at start-up; 0 for a missing button.
inline float restingHeight(const engine::ObjectRef& button) {
  const engine::Object* o = button.get();
  return o ? o->position().y : 0.0f;
}

}  // namespace zubly
