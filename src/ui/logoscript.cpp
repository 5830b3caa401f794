/*
 * Leaves the logo scene through a helper that other behaviours can call too.
 */
#include "ui/logoscript.h"

#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void leaveLogoScene(engine::Game& game, const engine::ObjectRef& musicPlayer) {
  game.loadScene(scenes::kMenu);
  if (engine::Object* player = musicPlayer.get()) player->setActive(true);
}

// An empty reference stands for no music: the helper then finds no player to show.
void logoscript::onPointerUp() { leaveLogoScene(game(), ckeck ? sou : engine::ObjectRef{}); }

}  // namespace zubly
