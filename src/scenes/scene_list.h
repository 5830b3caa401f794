#pragma once
// The one list of the game's scenes, by name.
#include "scenes/map_scene.h"

namespace engine {
class Game;
}

namespace zubly {

// Registers every scene with the game; `hints` says whether its battles
// offer the first battle's hints.
void registerScenes(engine::Game& game, Hints hints = Hints::Offered);
// The scene a run starts in.
const char* firstScene();

}  // namespace zubly
