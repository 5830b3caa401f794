/*
 * Draws the clip for a shot and remembers the draw.
 */
#include "weapons/gun5.h"

#include "platform/game.h"

namespace zubly {

engine::ClipPtr gun5::shotClip() {
  // Both ends count, so 2 gives boom2.
  i = game().random().range(1, 2);
  return i == 1 ? boom1 : boom2;
}

}  // namespace zubly
