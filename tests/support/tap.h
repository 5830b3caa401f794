#pragma once
// A tap on an object, as a player makes it: a button acts once a frame, and
// a player's second tap of it comes in a later frame, so a tap of a button
// that has acted in this frame lets a frame run first.
#include "platform/game.h"

namespace zubly::test {

inline void tap(engine::Game& game, engine::Object& button, int pointerId = 1) {
  if (button.actedFrame() == game.framesRun()) game.frame();
  game.pointerDown(pointerId, button);
  game.pointerUp(pointerId);
}

}  // namespace zubly::test
