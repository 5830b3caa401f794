/*
 * Sets the horizontal speed anew each frame and passes the vertical one through; without a body it
 * does nothing.
 */
#include "weapons/straight_shot.h"

#include "platform/object.h"
#include "platform/physics/body.h"

namespace zubly {

void StraightShot::onStart() { rb = object().get<engine::Body>(); }

void StraightShot::onFrame() {
  if (rb) rb->setVelocity({direction_ * speed, rb->velocity().y});
}

}  // namespace zubly
