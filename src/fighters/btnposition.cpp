#include "fighters/btnposition.h"

#include "platform/object.h"

namespace zubly {

void btnposition::onPointerDown() {
  engine::Object& o = object();
  if (presses_++ == 0) {
    restLocalY_ = o.localPosition().y;
    framesHeld_ = stepsHeld_ = 0;
  }
  engine::Vec3 p = o.position();
  o.setPosition({p.x, p.y + kLift, 0});
}

void btnposition::onPointerUp() {
  if (presses_ == heldBack_) return;  // no press left to undo
  if (seen())
    lower();
  else
    ++heldBack_;
}

void btnposition::onFrame() {
  if (presses_ == 0) return;
  ++framesHeld_;
  // Let go at the start of the next frame, once every reader of this one has
  // seen the button up.
  if (heldBack_ > 0 && seen() && !letGoScheduled_) {
    letGoScheduled_ = true;
    schedule(&btnposition::letGo, 0);
  }
}

void btnposition::onPhysicsStep() {
  if (presses_ > 0) ++stepsHeld_;
}

void btnposition::letGo() {
  letGoScheduled_ = false;
  for (; heldBack_ > 0; --heldBack_) lower();
}

void btnposition::lower() {
  engine::Object& o = object();
  engine::Vec3 p = o.position();
  o.setPosition({p.x, p.y - kLift, 0});
  if (--presses_ == 0) {
    engine::Vec3 local = o.localPosition();
    o.setLocalPosition({local.x, restLocalY_, local.z});
  }
}

float btnposition::restingY() const {
  const engine::Object& o = object();
  if (presses_ == 0) return o.position().y;
  // Computed the way Object::position() is, so it equals the height the
  // button will have once released, to the last bit.
  engine::Vec3 local = o.localPosition();
  const engine::Object* parent = o.parent();
  return parent ? parent->toWorld({local.x, restLocalY_}).y : restLocalY_;
}

}  // namespace zubly
