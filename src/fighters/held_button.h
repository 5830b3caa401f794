#pragma once
// Reading a control button's held state: a button is held while its world
// height differs from the resting height the reader recorded when it
// started. The comparison is exact on purpose (btnposition restores the
// resting height exactly on release).
#include "fighters/btnposition.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace zubly {

// Whether the button is held; a button that is gone is never held.
inline bool buttonHeld(const engine::ObjectRef& button, float restingY) {
  const engine::Object* o = button.get();
  return o && o->position().y != restingY;
}

// The height to record at start-up; 0 for a missing button. A reader that
// starts while the button is held (a key held as the battle begins, a pickup
// taken with fire held down) records where the button rests, not where it is
// lifted to; otherwise it would read the button inverted from then on.
inline float restingHeight(const engine::ObjectRef& button) {
  const engine::Object* o = button.get();
  if (!o) return 0.0f;
  if (const auto* b = o->get<btnposition>()) return b->restingY();
  return o->position().y;
}

}  // namespace zubly
