// The asset reader: names under the asset folder read through SDL's file
// streams, whole and bounded, never through something that is no regular
// file; and the search for the asset folder from where the executable is.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/services/assets.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Assets;

namespace {

struct AssetFiles : ::testing::Test {
  zubly::test::TempFolder folder{"zubly-assets"};
  void SetUp() override {
    fs::create_directories(folder / "maps");
    folder.write("/maps/m.tmj", "{\"width\": 1}");
    folder.write("/empty.txt", "");
  }
};

// The executable's folder, as SDL names it (with a trailing slash).
fs::path executableFolder() {
  char* base = SDL_GetBasePath();
  fs::path folder = base ? base : "";
  SDL_free(base);
  return folder;
}

}  // namespace

TEST_F(AssetFiles, NamesReadUnderTheFolderAndAbsolutePathsStandForThemselves) {
  for (const std::string& root : {folder.path(), folder.path() + "/", folder.path() + "//"}) {
    SCOPED_TRACE(root);
    Assets assets(root);
    EXPECT_EQ(assets.folder(), folder.path());
    EXPECT_EQ(assets.pathOf("maps/m.tmj"), folder.path() + "/maps/m.tmj");
    EXPECT_EQ(assets.read("maps/m.tmj"), "{\"width\": 1}");
    EXPECT_EQ(assets.read("empty.txt"), "");
    EXPECT_TRUE(assets.has("maps/m.tmj"));
  }
  const std::string absolute = (folder / "maps/m.tmj").string();
  EXPECT_EQ(Assets("/elsewhere").read(absolute), "{\"width\": 1}");
  EXPECT_EQ(Assets().pathOf("maps/m.tmj"), "maps/m.tmj");
}

TEST_F(AssetFiles, WhatIsNoReadableRegularFileReadsAsNothing) {
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);  // opening it would wait for a writer
  Assets assets(folder.path());
  for (const char* name : {"missing.svg", "maps", "pipe", "", "maps/m.tmj/x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(assets.read(name), std::nullopt);
    EXPECT_FALSE(assets.has(name));
    EXPECT_EQ(assets.open(name), nullptr);
  }
}

TEST_F(AssetFiles, ReadsAreBounded) {
  std::string big(200 * 1024 + 7, 'x');  // more than a few read chunks
  folder.write("/big.svg", big);
  Assets assets(folder.path());
  EXPECT_EQ(assets.read("big.svg"), big);
  EXPECT_EQ(assets.read("big.svg", big.size()), big);
  EXPECT_EQ(assets.read("big.svg", big.size() - 1), std::nullopt);
  EXPECT_EQ(assets.read("maps/m.tmj", 3), std::nullopt);
  EXPECT_EQ(assets.read("empty.txt", 0), "");
}

TEST(AssetSearch, AnOverrideIsUsedAloneAndMustBeAFolder) {
  zubly::test::TempFolder dev{"zubly-dev-assets"};
  std::string error;
  auto found = engine::findAssets({.override = dev.path(), .installed = "../share/zubly/assets"}, error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(found->folder(), dev.path());

  dev.write("/file", "x");
  EXPECT_FALSE(engine::findAssets({.override = dev.path() + "/file"}, error));
  EXPECT_EQ(error, "no asset folder at " + dev.path() + "/file");
}

// The test program's folder has no "assets"; the installed folder is found
// relative to it, and without one the error names both folders tried.
TEST(AssetSearch, TheInstalledFolderIsFoundRelativeToTheExecutable) {
  const fs::path base = executableFolder();
  ASSERT_FALSE(base.empty());
  ASSERT_FALSE(fs::exists(base / "assets"));
  zubly::test::TempFolder prefix{"zubly-prefix"};
  fs::create_directories(prefix / "share/zubly/assets");
  const std::string relative = fs::relative(prefix / "share/zubly/assets", base).string();

  std::string error;
  auto found = engine::findAssets({.installed = relative}, error);
  ASSERT_TRUE(found) << error;
  EXPECT_TRUE(fs::equivalent(found->folder(), prefix / "share/zubly/assets")) << found->folder();

  fs::remove(prefix / "share/zubly/assets");
  EXPECT_FALSE(engine::findAssets({.installed = relative}, error));
  const std::string tried = fs::path(base.string() + relative).lexically_normal().string();
  EXPECT_EQ(error, "no asset folder at " + (base / "assets").string() + " " + tried + "; give --assets DIR");
}
