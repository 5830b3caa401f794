/*
 * Registers the logo, menu and map scenes with the game, passing the hints setting on to the maps
 * alone, and names the logo as the scene to start in.
 */
#include "scenes/scene_list.h"

#include "platform/game.h"
#include "scenes/logo_scene.h"
#include "scenes/map_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/narrow_screen.h"
#include "state/vocabulary.h"

namespace zubly {

void registerScenes(engine::Game& game, Hints hints) {
  game.scenes().add(scenes::kLogo, [](engine::Game& g) {
    noteNarrowScreen(g);
    buildLogoScene(g);
  });
  registerMenuScene(game);
  registerMapScenes(game, hints);
}

const char* firstScene() { return scenes::kLogo; }

}  // namespace zubly
