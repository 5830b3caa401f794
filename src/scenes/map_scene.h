#pragma once
// Battle maps: Tiled files under assets/maps/, built into scenes.
#include <string>

namespace engine {
class Game;
}

namespace zubly {

// Registers a scene for every battle map whose file exists.
void registerMapScenes(engine::Game& game);
// Builds the named battle map into the game; a map that fails to load is
// reported in the log and the game goes back to the main menu.
void buildMapScene(engine::Game& game, const std::string& mapName);
// The same from a given file (tests, maps in the making).
void buildMapSceneFrom(engine::Game& game, const std::string& path, const std::string& mapName);
std::string mapPath(const std::string& mapName);

}  // namespace zubly
