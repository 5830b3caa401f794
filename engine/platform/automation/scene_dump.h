#pragma once
// The scene as JSON, for automation and debugging:
//   {"scene": NAME, "time": SECONDS, "objects": [...]}
// with one entry per object, hidden ones and those kept across scene loads
// included, in creation order: "name", "tag", "shown", "position" [x, y, z]
// (world), "rotation" [x, y, z] (local Euler degrees), and where the object
// has them "text" (label), "toggle" (on), "dropdown" (chosen option) and
// "input" (field text).
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Game;

nlohmann::ordered_json dumpScene(const Game& game);
// Writes the dump as text; false when the file cannot be written. Malformed
// UTF-8 in texts is replaced, never thrown.
bool writeSceneDump(const Game& game, const std::string& path);

}  // namespace engine
