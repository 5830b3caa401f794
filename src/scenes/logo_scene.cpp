#include "scenes/logo_scene.h"

#include "platform/game.h"

namespace zubly {

void buildLogoScene(engine::Game& game) {
  game.create("logo");
}

}  // namespace zubly
