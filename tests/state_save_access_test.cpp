/*
 * Checks how a game's save files are reached through the data folder in its services. One test
 * stores and reads the language in a temporary folder; the other gives the game no folder and
 * expects empty answers.
 */
#include "state/save_access.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/game.h"
#include "support/temp_folder.h"

using zubly::test::TempFolder;
namespace files = zubly::files;

namespace {

engine::Game gameWith(std::shared_ptr<engine::DataFolder> folder) {
  engine::Services services;
  services.dataFolder = std::move(folder);
  return engine::Game(services);
}

}  // namespace

TEST(SaveAccess, TheGamesSaveFilesLiveInItsDataFolder) {
  auto folder = std::make_shared<TempFolder>("zubly-access");
  engine::Game game = gameWith(folder);
  // The file constants begin with a slash, so they are appended to the folder path as they are.
  EXPECT_EQ(zubly::saveFilesOf(game).pathOf(files::kHat), folder->path() + "/hat.txt");
  EXPECT_EQ(zubly::storedLanguage(game), "");  // not stored yet

  ASSERT_TRUE(zubly::saveFilesOf(game).replace(files::kLanguage, std::string("ru")));
  EXPECT_EQ(zubly::storedLanguage(game), "ru");
  folder->write(files::kLanguage, "en\nru\n");  // only the first line counts
  EXPECT_EQ(zubly::storedLanguage(game), "en");
}

TEST(SaveAccess, WithoutADataFolderNothingIsStored) {
  engine::Game game = gameWith(nullptr);
  const zubly::SaveFiles saves = zubly::saveFilesOf(game);
  EXPECT_FALSE(saves.hasFolder());
  // Without a folder a write reports false, and the language reads as if never stored.
  EXPECT_FALSE(saves.replace(files::kLanguage, std::string("ru")));
  EXPECT_EQ(zubly::storedLanguage(game), "");
}
