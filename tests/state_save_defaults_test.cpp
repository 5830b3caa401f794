/*
 * Checks the filling in of absent save files with defaults and the choice of the default language.
 * The fixture gives the tests a temporary folder, and a helper runs the default writer on it and
 * returns the names it wrote, in order. The tests prepare the folder first, by leaving it empty,
 * deleting a file, planting odd content or limiting file size, and then compare the returned names
 * and the bytes on disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/files.h"
#include "state/save_defaults.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using zubly::SaveFiles;
namespace files = zubly::files;

namespace {

class SaveFilesDefaults : public ::testing::Test {
 protected:
  // A missing file gives a marker text, so it cannot be confused with a file that is present but
  // empty.
  std::string bytesOf(const char* file) {
    auto content = engine::readWholeFile(dir_ + file);
    return content ? *content : "<absent>";
  }
  std::vector<std::string> writeDefaults(engine::Log* log = nullptr) {
    // The language and the number passed here end up in /yaz.txt and /led.txt.
    auto written = zubly::writeAbsentDefaults(SaveFiles(dir_), "ru", 5300, log);
    return {written.begin(), written.end()};
  }

  zubly::test::TempFolder folder_{"zubly-defaults"};
  const std::string dir_ = folder_.path();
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
  // The value differs from the default of 1000, so a rewrite of the coins would show.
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
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the defaults run. Binary mode keeps the newline in "12\n" as it is.
  for (auto [file, bytes] : present) std::ofstream(dir_ + file, std::ios::binary) << bytes;
  EXPECT_TRUE(writeDefaults().empty());
  for (auto [file, bytes] : present) EXPECT_EQ(bytesOf(file), bytes) << file;
}

TEST_F(SaveFilesDefaults, FailedWriteIsLeftOutAndTheRestGoOn) {
  std::vector<std::string> written;
  {
    // Values of one or two bytes, such as "on", "ru" and "1", still fit, which leaves five of the
    // eight files. The block ends the limit's lifetime before the checks below.
    FileSizeLimit fullDisk(2);  // "1000", "5300" and "Zubly" do not fit
    written = writeDefaults();
  }
  EXPECT_EQ(written, (std::vector<std::string>{"/toggle.txt", "/yaz.txt", "/uro.txt", "/dop.txt", "/hat.txt"}));
  // A failed write must leave no file at all, not one cut to two bytes.
  EXPECT_FALSE(SaveFiles(dir_).exists(files::kCoins));
  EXPECT_EQ(bytesOf(files::kHat), "1");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 5);  // no temporaries
}

// A save on a drive that is not mounted, a FIFO, a device or a folder at a
// save file's name is never replaced by a default; the readers use the
// default in memory, and the log says so once per name.
TEST_F(SaveFilesDefaults, WhatIsNoRegularFileIsLeftInPlaceAndLogged) {
  // The link's target does not exist, so a check that follows links would take the file for absent
  // and replace the link.
  fs::create_symlink("/nonexistent/drive/mon.txt", dir_ + files::kCoins);
  // Opening a FIFO for reading normally blocks until a writer comes, so the file's type has to be
  // known before its content is read.
  ASSERT_EQ(::mkfifo((dir_ + files::kLanguage).c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir_ + files::kRank);
  fs::create_directory(dir_ + files::kHat);
  engine::Log log;
  log.setEcho(false);
  EXPECT_EQ(writeDefaults(&log), (std::vector<std::string>{"/toggle.txt", "/led.txt", "/dop.txt", "/ima.txt"}));
  EXPECT_TRUE(fs::is_symlink(dir_ + files::kCoins));
  EXPECT_TRUE(fs::is_fifo(dir_ + files::kLanguage));
  EXPECT_TRUE(fs::is_symlink(dir_ + files::kRank));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_directory(dir_ + files::kHat));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "save file /mon.txt is not a regular file; its default is used for this run",
                             "save file /yaz.txt is not a regular file; its default is used for this run",
                             "save file /uro.txt is not a regular file; its default is used for this run",
                             "save file /hat.txt is not a regular file; its default is used for this run",
                         }));
  // The dangling link is still in place, so the reader falls back to the default it is given.
  EXPECT_EQ(SaveFiles(dir_).readIntOr(files::kCoins, zubly::defaults::kCoins), 1000);
}

TEST(SaveFiles, DefaultLanguageFollowsTheMostPreferredSystemLanguage) {
  struct Case {
    std::vector<std::string> preferred;
    const char* code;
  };
  // Case and region do not matter, as "RU" and "uk-UA" show, but the language part must match as a
  // whole: "rus" gives "en". The first entry decides, so "en" before "ru" stays "en", and an empty
  // list gives "en" too.
  const Case cases[] = {
      {{"ru"}, "ru"},    {{"uk"}, "ru"}, {{"be"}, "ru"},       {{"RU"}, "ru"},       {{"ru_RU"}, "ru"},
      {{"uk-UA"}, "ru"}, {{"en"}, "en"}, {{"de"}, "en"},       {{"kk"}, "en"},       {{"rus"}, "en"},
      {{}, "en"},        {{""}, "en"},   {{"en", "ru"}, "en"}, {{"be", "en"}, "ru"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.preferred));
    EXPECT_STREQ(zubly::defaultLanguageCode(c.preferred), c.code);
  }
}
