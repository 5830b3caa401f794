#include "menu/spin/fortune.h"

#include <cmath>

#include "platform/object.h"

namespace zubly {

// Kept within one turn; whole degrees below 360 are exact in a float, so
// the wheel lands on the same angles however long it has turned.
void fortune::onFrame() {
  const engine::Object* turning = flag.get();
  if (!turning || !turning->shown()) return;
  engine::Vec3 r = object().rotation();
  object().setRotation({r.x, r.y, std::fmod(r.z + kTurnPerFrame, 360.0f)});
}

}  // namespace zubly
