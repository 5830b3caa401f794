/*
 * Both contact hooks lead to one release; repeating it just sets the same state again.
 */
#include "arena/wheell.h"

#include "platform/object.h"
#include "platform/physics/body.h"

namespace zubly {

void wheell::onStart() {
  rb = object().get<engine::Body>();
  // A kinematic body ignores gravity and forces, so the wheel stays put.
  if (rb) rb->setKinematic(true);
}

void wheell::onContact(engine::Object&) { release(); }

void wheell::onTriggerEnter(engine::Object&) { release(); }

void wheell::release() {
  if (rb) rb->setKinematic(false);
}

}  // namespace zubly
