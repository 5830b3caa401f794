/*
 * Builds a new SaveFiles on each call from the data folder's path and durability, and reads the
 * language through it.
 */
#include "state/save_access.h"

#include "platform/game.h"

namespace zubly {

SaveFiles saveFilesOf(const engine::Game& game) {
  const auto& folder = game.services().dataFolder;
  return folder ? SaveFiles(folder->path(), folder->durability()) : SaveFiles(std::string());
}

std::string storedLanguage(const engine::Game& game) {
  return saveFilesOf(game).readFirstLine(files::kLanguage).value_or("");
}

}  // namespace zubly
