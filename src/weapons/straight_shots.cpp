// The two straight shots are driven every frame, so a solid contact never
// slows them down.
#include "platform/object.h"
#include "platform/physics/body.h"
#include "weapons/bullet1.h"
#include "weapons/bullet2.h"

namespace zubly {

void bullet1::onStart() { rb = object().get<engine::Body>(); }
void bullet1::onFrame() {
  if (rb) rb->setVelocity({-speed, rb->velocity().y});
}

void bullet2::onStart() { rb = object().get<engine::Body>(); }
void bullet2::onFrame() {
  if (rb) rb->setVelocity({speed, rb->velocity().y});
}

}  // namespace zubly
