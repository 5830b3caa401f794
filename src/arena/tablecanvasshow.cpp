/*
 * Holds a board still until a timer clears `check`, then blends it towards the target's x and y
 * each frame.
 */
#include "arena/tablecanvasshow.h"

#include "platform/game.h"

namespace zubly {

void tablecanvasshow::onStart() { schedule(&tablecanvasshow::timer, kWait); }

void tablecanvasshow::timer() { check = false; }

void tablecanvasshow::onFrame() {
  if (check) return;
  engine::Object* w = who.get();
  // Without a target the board stays put.
  if (!w) return;
  position = {w->position().x, w->position().y, kDepth};
  object().setPosition(engine::blendTowards(object().position(), position, kRate, game().frameTime()));
}

}  // namespace zubly
