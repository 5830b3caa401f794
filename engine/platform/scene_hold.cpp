/*
 * Turns repeated shown, hidden and detached notices into one balanced hold.
 */
#include "platform/scene_hold.h"

#include "platform/game.h"

namespace engine {

void SceneHold::set(bool hold) {
  if (hold == holding_) return;
  holding_ = hold;
  hold ? game().addHold() : game().dropHold();
}

}  // namespace engine
