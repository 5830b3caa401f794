#include "scenes/menu_scene.h"

#include "platform/game.h"

namespace zubly {

void buildMenuScene(engine::Game& game) {
  game.create("menu");
}

}  // namespace zubly
