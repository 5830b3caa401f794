/*
 * Release hands the scene name to the game exactly as wired.
 */
#include "ui/gotoscene.h"

#include "platform/game.h"

namespace zubly {

void gotoscene::onPointerUp() { game().loadScene(scene); }

}  // namespace zubly
