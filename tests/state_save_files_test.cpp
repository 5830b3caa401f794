#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/services/files.h"
#include "state/save_files.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using zubly::SaveFiles;
namespace files = zubly::files;

namespace {

// A fresh folder per test, removed afterwards.
class SaveFilesTest : public ::testing::Test {
 protected:
  void put(const char* file, const std::string& bytes) { std::ofstream(dir_ + file, std::ios::binary) << bytes; }
  std::string bytesOf(const char* file) {
    auto content = engine::readWholeFile(dir_ + file);
    return content ? *content : "<absent>";
  }

  size_t entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  zubly::test::TempFolder folder_{"zubly-save"};
  const std::string dir_ = folder_.path();
  SaveFiles saves() { return SaveFiles(dir_); }
};

const std::string kLongest(zubly::kMaxSaveValueBytes, 'x');

}  // namespace

TEST_F(SaveFilesTest, FirstLineStopsAtAnyLineEnd) {
  struct Case {
    std::string bytes;
    std::optional<std::string> line;
  };
  const Case cases[] = {
      {"Zubly", "Zubly"},
      {"Zubly\n", "Zubly"},
      {"Zubly\r", "Zubly"},
      {"Zubly\r\n", "Zubly"},
      {"first\nsecond\n", "first"},
      {"first\r\nsecond", "first"},
      {"first\rsecond", "first"},
      {"\nsecond", ""},  // an empty first line is an empty text, not no value
      {"Зубли\n", "Зубли"},
      {"", std::nullopt},  // an empty file yields no value at all
      // A first line longer than a save value can be reads as no value.
      {kLongest, kLongest},
      {kLongest + "\n", kLongest},
      {kLongest + "\r\nrest", kLongest},
      {kLongest + "x", std::nullopt},
      {kLongest + "x\n", std::nullopt},
      {"en\n" + kLongest + kLongest, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    put(files::kNickname, c.bytes);
    EXPECT_EQ(saves().readFirstLine(files::kNickname), c.line);
  }
}

TEST_F(SaveFilesTest, AbsentFileIsNotPresentAndReadsNothing) {
  EXPECT_FALSE(saves().exists(files::kCoins));
  EXPECT_EQ(saves().readFirstLine(files::kCoins), std::nullopt);
  EXPECT_EQ(saves().readInt(files::kCoins), std::nullopt);
  put(files::kCoins, "");
  EXPECT_TRUE(saves().exists(files::kCoins));  // present, though it holds no value
  EXPECT_EQ(saves().readInt(files::kCoins), std::nullopt);
}

TEST(SaveFiles, ParsesOnlyWhole32BitDecimalIntegers) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  const Case cases[] = {
      {"850", 850},
      {"0", 0},
      {"-150", -150},
      {"+5", 5},
      {"  42\t ", 42},
      {"\t-7 ", -7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"-+5", std::nullopt},
      {"++5", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"- 5", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(zubly::parseInt32(c.text), c.value);
  }
}

TEST_F(SaveFilesTest, IntegerReadTakesTheFirstLineOnly) {
  put(files::kRank, " 7\r\n8\n");
  EXPECT_EQ(saves().readInt(files::kRank), 7);
  put(files::kRank, "\n7");
  EXPECT_EQ(saves().readInt(files::kRank), std::nullopt);
}

TEST_F(SaveFilesTest, ReadIntOrGivesTheFallbackForNoNumber) {
  struct Case {
    std::optional<std::string> bytes;  // nothing: the file is absent
    int32_t expected;
  };
  const Case cases[] = {{std::nullopt, 1000}, {"", 1000}, {"lots", 1000}, {"12a", 1000}, {"350", 350}, {"-3", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.value_or("<absent>"));
    fs::remove(dir_ + files::kCoins);
    if (c.bytes) put(files::kCoins, *c.bytes);
    EXPECT_EQ(saves().readIntOr(files::kCoins, 1000), c.expected);
  }
}

// Synced (a player's folder) or not (a throwaway one), a replace leaves
// the same files.
TEST_F(SaveFilesTest, WriteLeavesExactlyTheNewValue) {
  for (engine::Durability durability : {engine::Durability::Synced, engine::Durability::Unsynced}) {
    SCOPED_TRACE(static_cast<int>(durability));
    SaveFiles saves(dir_, durability);
    put(files::kCoins, "1000\n");
    ASSERT_TRUE(saves.replace(files::kCoins, 850));
    EXPECT_EQ(bytesOf(files::kCoins), "850");
    ASSERT_TRUE(saves.replace(files::kCoins, -2147483648LL));
    EXPECT_EQ(bytesOf(files::kCoins), "-2147483648");
    ASSERT_TRUE(saves.replace(files::kNickname, std::string("Зубли")));
    EXPECT_EQ(bytesOf(files::kNickname), "Зубли");
    ASSERT_TRUE(saves.replace(files::kNickname, std::string()));
    EXPECT_EQ(bytesOf(files::kNickname), "");
    EXPECT_EQ(entries(), 2u) << "no temporary is left behind";
  }
}

TEST_F(SaveFilesTest, WriterDyingBeforeTheRenameLeavesTheOldValue) {
  const std::string path = dir_ + files::kCoins;
  ASSERT_TRUE(saves().replace(files::kCoins, 1000));
  // A writer that died after writing part of its temporary file.
  std::ofstream(path + ".tmp.a1B2c3", std::ios::binary) << "8";
  EXPECT_EQ(saves().readInt(files::kCoins), 1000);
  // The same, with the whole new content flushed but never committed.
  auto temporary = engine::writeTemporaryFor(path, "850");
  ASSERT_TRUE(temporary);
  EXPECT_EQ(saves().readInt(files::kCoins), 1000);
  EXPECT_EQ(bytesOf(files::kCoins), "1000");
  // The leftovers neither block the next write nor leak into it, and the
  // folder's owner clears them away.
  ASSERT_TRUE(saves().replace(files::kCoins, 42));
  EXPECT_EQ(bytesOf(files::kCoins), "42");
  EXPECT_EQ(engine::removeLeftTemporaries(dir_), 2);
  EXPECT_FALSE(fs::exists(*temporary));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheOldValueAndSaysSo) {
  for (engine::Durability durability : {engine::Durability::Synced, engine::Durability::Unsynced}) {
    SCOPED_TRACE(static_cast<int>(durability));
    SaveFiles saves(dir_, durability);
    ASSERT_TRUE(saves.replace(files::kCoins, 1000));
    {
      FileSizeLimit fullDisk(2);  // "5" fits, "1300" does not
      EXPECT_TRUE(saves.replace(files::kRank, 5));
      EXPECT_FALSE(saves.replace(files::kCoins, 1300));
      EXPECT_EQ(saves.addCoins(300), 1000);  // the balance the file still holds
    }
    EXPECT_EQ(bytesOf(files::kCoins), "1000");
    EXPECT_EQ(bytesOf(files::kRank), "5");
    EXPECT_EQ(entries(), 2u) << "the failed temporaries are gone";
  }
}

// Only the game's own regular files are ever read or replaced: whatever else
// stands at a save file's name reads as no value and stays as it is.
TEST_F(SaveFilesTest, AnythingButARegularFileReadsAsNothingAndIsNeverReplaced) {
  const std::string elsewhere = dir_ + "/elsewhere.txt";
  std::ofstream(elsewhere) << "777";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> plant;
    std::optional<int32_t> reads;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, std::nullopt},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, std::nullopt},
      {"a link that leads nowhere", [](const std::string& p) { fs::create_symlink("/nonexistent/mon.txt", p); },
       std::nullopt},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, std::nullopt},
      {"a link to a file", [&](const std::string& p) { fs::create_symlink(elsewhere, p); }, 777},
  };
  const std::string path = dir_ + files::kCoins;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path);
    c.plant(path);
    const auto kind = fs::symlink_status(path).type();
    EXPECT_EQ(saves().readInt(files::kCoins), c.reads);  // never blocks on the FIFO
    EXPECT_FALSE(saves().replace(files::kCoins, 5));
    EXPECT_EQ(saves().addCoins(100), c.reads.value_or(zubly::defaults::kCoins));
    EXPECT_EQ(fs::symlink_status(path).type(), kind) << "still what it was";
  }
  EXPECT_EQ(bytesOf("/elsewhere.txt"), "777");
}

// A link planted where a writer once put its temporary (the name is now
// unique per write and created exclusively) is never written through.
TEST_F(SaveFilesTest, ALinkAtATemporaryNameIsNeverFollowed) {
  const std::string victim = dir_ + "/victim.txt";
  std::ofstream(victim) << "precious";
  const std::string path = dir_ + files::kCoins;
  for (const std::string& name : {path + ".tmp", path + ".tmp.XXXXXX", path + "~", dir_ + "/.mon.txt.swp"})
    fs::create_symlink(victim, name);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(saves().replace(files::kCoins, i));
  EXPECT_EQ(bytesOf("/victim.txt"), "precious");
  EXPECT_EQ(saves().readInt(files::kCoins), 19);
  EXPECT_TRUE(fs::is_symlink(path + ".tmp")) << "left as it was";
}

// Bytes this process has read from files so far (the kernel's count).
long long bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long n = 0;
  while (io >> key >> n)
    if (key == "rchar:") return n;
  return -1;
}

// A save value is a few bytes: a huge file costs a bounded read, whatever its
// size (sparse here, so the test costs no disk).
TEST_F(SaveFilesTest, AHugeFileIsReadOnlyAsFarAsASaveValueGoes) {
  constexpr off_t kOneGigabyte = off_t{1} << 30;
  auto makeHuge = [&](const char* file, const std::string& head) {
    int fd = ::open((dir_ + file).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(::ftruncate(fd, kOneGigabyte), 0);
    ::close(fd);
  };
  makeHuge(files::kLanguage, "en\n");
  makeHuge(files::kCoins, "");  // no line end anywhere near the start
  const long long before = bytesReadSoFar();
  ASSERT_GE(before, 0) << "no read count in /proc/self/io";
  EXPECT_EQ(saves().readFirstLine(files::kLanguage), "en");
  EXPECT_EQ(saves().readInt(files::kCoins), std::nullopt);
  EXPECT_EQ(saves().readIntOr(files::kCoins, 1000), 1000);
  EXPECT_LT(bytesReadSoFar() - before, 64 * 1024) << "read far more than a save value";
}

TEST_F(SaveFilesTest, AddCoinsIsReadAddWriteAndSaturates) {
  struct Case {
    std::optional<std::string> before;  // nothing: the file is absent
    int64_t delta;
    int32_t after;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const Case cases[] = {
      {"1000", -150, 850},
      {"100", -150, -50},  // no clamping at zero: callers check before deducting
      {"1000", 349, 1349},
      {std::nullopt, 100, 1100},  // absent counts as the default balance
      {"junk", -150, 850},
      {"2147483600", 100, kMax},
      {std::to_string(kMax), 1, kMax},
      {"-2147483600", -100, kMin},
      {"0", std::numeric_limits<int64_t>::max(), kMax},
      {"0", std::numeric_limits<int64_t>::min(), kMin},
      {std::to_string(kMin), std::numeric_limits<int64_t>::max(), kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.value_or("<absent>") + " + " + std::to_string(c.delta));
    fs::remove(dir_ + files::kCoins);
    if (c.before) put(files::kCoins, *c.before);
    EXPECT_EQ(saves().addCoins(c.delta), c.after);
    EXPECT_EQ(bytesOf(files::kCoins), std::to_string(c.after));
  }
}

TEST(SaveFiles, NoDataFolderMeansNoFiles) {
  SaveFiles none("");
  ASSERT_FALSE(fs::exists(files::kHatAd));
  EXPECT_FALSE(none.replace(files::kHatAd, 5));
  EXPECT_FALSE(fs::exists(files::kHatAd));  // not at the root instead
  EXPECT_FALSE(none.exists(files::kHatAd));
  EXPECT_EQ(none.readFirstLine(files::kHatAd), std::nullopt);
}
