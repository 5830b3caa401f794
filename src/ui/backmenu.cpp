/*
 * Releasing the button asks the game to load the menu scene.
 */
#include "ui/backmenu.h"

#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void backmenu::onPointerUp() { game().loadScene(scenes::kMenu); }

}  // namespace zubly
