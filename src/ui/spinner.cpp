#include "ui/spinner.h"

#include <cmath>

#include "platform/game.h"

namespace zubly {

// Kept within one turn, so a ring left turning for hours keeps its precision.
void Spinner::onFrame() {
  engine::Vec3 r = object().rotation();
  object().setRotation({r.x, r.y, std::fmod(r.z - degreesPerSecond * game().frameTime(), 360.0f)});
}

}  // namespace zubly
