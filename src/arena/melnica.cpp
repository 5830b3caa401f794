/*
 * Turns the rotor by a fixed angle per physics step, unscaled by time.
 */
#include "arena/melnica.h"

#include "platform/object.h"

namespace zubly {

void melnica::onPhysicsStep() { object().setRotation(object().rotation() + engine::Vec3{0, 0, speed}); }

}  // namespace zubly
