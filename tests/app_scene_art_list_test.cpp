// The menu's pictures listed ahead from a scratch game: the same pictures the
// menu asks for when it is really built, and the real data folder untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "app/scene_art_list.h"
#include "platform/game.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/ad_rig.h"

namespace {

// Compares a menu art list made ahead of time with the list taken from the menu once it is loaded,
// and checks that the early listing has no side effects. The test snapshots the folder and log,
// lists, checks both, and only then loads the menu. Both lists pass through the same normalising
// step before comparison.
std::map<std::string, std::string> filesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    files[e.path().string()] = text.str();
  }
  return files;
}

// Order and repeats are dropped, but sizes count: a path listed twice at 64x64 becomes one entry,
// while 64x64 and 32x32 stay two. Sorting must come first, since std::unique removes only adjacent
// equals.
std::vector<std::tuple<std::string, int, int>> sorted(const std::vector<engine::ArtSize>& list) {
  std::vector<std::tuple<std::string, int, int>> out;
  for (const auto& a : list) out.emplace_back(a.path, a.w, a.h);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

TEST(SceneArtList, ListsTheMenuAsItIsThenBuiltAndLeavesTheDataFolderAlone) {
  zubly::test::AdRig rig;
  rig.folder.write(zubly::files::kCoins, "1234");
  rig.folder.write(zubly::files::kLanguage, "ru");
  rig.folder.write(zubly::files::kHat, "5");
  rig.folder.write(zubly::files::kRank, "7");
  const auto before = filesIn(rig.folder.path());
  const size_t logBefore = rig.mark();

  engine::Canvas canvas;
  canvas.setScreen(1600, 900);
  std::vector<engine::ArtSize> ahead = zubly::sceneArtList(*rig.game, zubly::scenes::kMenu, canvas);

  // Map equality catches added, removed and rewritten files, but not new empty folders.
  EXPECT_EQ(filesIn(rig.folder.path()), before);
  EXPECT_EQ(rig.mark(), logBefore);
  EXPECT_EQ(rig.game->scenes().loads(), 0u);
  // Keeps two empty lists from passing as a match.
  ASSERT_GT(ahead.size(), 50u);

  rig.game->loadSceneNow(zubly::scenes::kMenu);
  std::vector<engine::ArtSize> real =
      engine::Renderer::artToPrepare(*rig.game, canvas, rig.game->services().assets);
  EXPECT_EQ(sorted(ahead), sorted(real));
}

}  // namespace
