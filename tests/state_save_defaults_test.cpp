#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/services/files.h"
#include "state/save_defaults.h"

namespace fs = std::filesystem;
using zubly::SaveFiles;
namespace files = zubly::files;

namespace {

class SaveFilesDefaults : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zubly-defaults-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string bytesOf(const char* file) {
    auto content = engine::readWholeFile(dir_ + file);
    return content ? *content : "<absent>";
  }
  std::vector<std::string> writeDefaults() {
    auto written = zubly::writeAbsentDefaults(SaveFiles(dir_), "ru", 5300);
    return {written.begin(), written.end()};
  }

  std::string dir_;
};

}  // namespace

TEST_F(SaveFilesDefaults, FirstStartCreatesAllEightInOrder) {
  const std::vector<std::string> order = {"/mon.txt", "/toggle.txt", "/yaz.txt", "/uro.txt",
                                          "/led.txt", "/dop.txt",    "/ima.txt", "/hat.txt"};
  EXPECT_EQ(writeDefaults(), order);
  const std::pair<const char*, const char*> expected[] = {
      {"/mon.txt", "1000"}, {"/toggle.txt", "on"}, {"/yaz.txt", "ru"},    {"/uro.txt", "1"},
      {"/led.txt", "5300"}, {"/dop.txt", "0"},     {"/ima.txt", "Zubly"}, {"/hat.txt", "1"},
  };
  for (auto [file, value] : expected) EXPECT_EQ(bytesOf(file), value) << file;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 8);  // no temporaries
}

TEST_F(SaveFilesDefaults, DeletedFileAloneIsRecreated) {
  writeDefaults();
  SaveFiles saves(dir_);
  ASSERT_TRUE(saves.replace(files::kCoins, 4321));
  fs::remove(dir_ + files::kRank);
  EXPECT_EQ(writeDefaults(), std::vector<std::string>{"/uro.txt"});
  EXPECT_EQ(bytesOf(files::kRank), "1");
  EXPECT_EQ(bytesOf(files::kCoins), "4321");  // the coins stay
}

TEST_F(SaveFilesDefaults, PresentFilesAreNeverRewrittenWhateverTheyHold) {
  // Out-of-range, junk and empty values are left for the readers to ignore.
  const std::pair<const char*, const char*> present[] = {
      {"/mon.txt", "junk"}, {"/toggle.txt", "maybe"}, {"/yaz.txt", "de"}, {"/uro.txt", "99"},
      {"/led.txt", "12\n"}, {"/dop.txt", "7"},        {"/ima.txt", ""},   {"/hat.txt", "0"},
  };
  for (auto [file, bytes] : present) std::ofstream(dir_ + file, std::ios::binary) << bytes;
  EXPECT_TRUE(writeDefaults().empty());
  for (auto [file, bytes] : present) EXPECT_EQ(bytesOf(file), bytes) << file;
}

TEST_F(SaveFilesDefaults, FailedWriteIsLeftOutAndTheRestGoOn) {
  fs::create_directory(engine::temporaryPathFor(dir_ + files::kLanguage));
  auto written = writeDefaults();
  EXPECT_EQ(written.size(), 7u);
  EXPECT_EQ(std::count(written.begin(), written.end(), "/yaz.txt"), 0);
  EXPECT_FALSE(SaveFiles(dir_).exists(files::kLanguage));
  EXPECT_EQ(bytesOf(files::kHat), "1");
}

TEST(SaveFiles, DefaultLanguageFollowsTheMostPreferredSystemLanguage) {
  struct Case {
    std::vector<std::string> preferred;
    const char* code;
  };
  const Case cases[] = {
      {{"ru"}, "ru"},       {{"uk"}, "ru"},       {{"be"}, "ru"},          {{"RU"}, "ru"},
      {{"ru_RU"}, "ru"},    {{"uk-UA"}, "ru"},    {{"en"}, "en"},          {{"de"}, "en"},
      {{"kk"}, "en"},       {{"rus"}, "en"},      {{}, "en"},              {{""}, "en"},
      {{"en", "ru"}, "en"}, {{"be", "en"}, "ru"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.preferred));
    EXPECT_STREQ(zubly::defaultLanguageCode(c.preferred), c.code);
  }
}
