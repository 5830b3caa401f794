#pragma once
// The one list of the game's scenes, by name.
namespace engine {
class Game;
}

namespace zubly {

// Registers every scene with the game.
void registerScenes(engine::Game& game);
// The scene a run starts in.
const char* firstScene();

}  // namespace zubly
