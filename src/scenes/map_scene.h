#pragma once
// Battle maps: Tiled files under assets/maps/, built into scenes.
#include <string>
#include <vector>

namespace engine {
class Assets;
class Game;
struct TiledMap;
}  // namespace engine

namespace zubly {

// Whether a battle shows the first battle's hints: offered, they show until
// the player has finished a battle; off, never (the simulator's battles and
// maps played from a file, unless asked for).
enum class Hints { Offered, Off };

// The battle maps whose file is among the assets, in the order of the scene names.
std::vector<std::string> existingMaps(const engine::Assets& assets);
// Registers a scene for each of them (the game's own assets), with its
// check (mapProblem).
void registerMapScenes(engine::Game& game, Hints hints = Hints::Offered);
// Why the named battle map cannot be built now (its file gone or broken):
// empty when it can.
std::string mapProblem(const engine::Assets& assets, const std::string& mapName);
// Builds the named battle map into the game; a map that fails to load is
// reported in the log and the game goes back to the main menu.
void buildMapScene(engine::Game& game, const std::string& mapName, Hints hints = Hints::Offered);
// The same from a given asset name or absolute path (tests, maps in the making).
void buildMapSceneFrom(engine::Game& game, const std::string& path, const std::string& mapName, Hints hints = Hints::Off);
// Builds a map that has been read into the current scene. Throws
// engine::TiledError, naming the map, when it is beyond the game's limits
// (map_limits.h) or an object cannot be built; what was built by then is
// left for the next scene load to clear.
void buildMap(engine::Game& game, const engine::TiledMap& map, Hints hints = Hints::Off);
// The asset name of a battle map's file: "maps/map1.tmj".
std::string mapPath(const std::string& mapName);
// Registers a battle map from any Tiled file as a scene named after the
// file ("maps/test.tmj" becomes "test"), in place of a map of that name.
// Returns the scene's name.
std::string registerMapFile(engine::Game& game, const std::string& path, Hints hints = Hints::Off);

}  // namespace zubly
