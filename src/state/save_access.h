#pragma once
// The one way from the running game to its save files: the files in the
// game's data folder, or, when the game has none, a SaveFiles that holds
// nothing and writes nothing.
#include <string>

#include "state/save_files.h"

namespace engine {
class Game;
}

namespace zubly {

SaveFiles saveFilesOf(const engine::Game& game);

// The word in the language file ("en", "ru", or whatever the file holds);
// empty when no language is stored or there is no data folder.
std::string storedLanguage(const engine::Game& game);

}  // namespace zubly
