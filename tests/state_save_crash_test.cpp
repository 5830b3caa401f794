// Save files against writers that die at any moment and against two writers
// at once: every file read back is one whole value that some writer wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/services/files.h"
#include "state/save_files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using zubly::SaveFiles;

namespace {

const char* const kAllFiles[] = {zubly::files::kCoins,    zubly::files::kRank,   zubly::files::kLanguage,
                                 zubly::files::kMusic,    zubly::files::kRating, zubly::files::kHatAd,
                                 zubly::files::kNickname, zubly::files::kHat};

// Value number n: its number, a colon and a tail whose length varies with n,
// so a file cut short or mixed from two writes never passes for a value.
std::string value(long n) { return std::to_string(n) + ":" + std::string(static_cast<size_t>(n % 37), 'z') + "."; }

bool isWhole(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  long n = 0;
  for (size_t i = 0; i < colon; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  return text == value(n);
}

class SaveCrash : public ::testing::Test {
 protected:
  // A child process that writes the files given, in turn, for ever (until
  // killed), starting at value number `first`; or only `count` writes.
  pid_t startWriter(long first, std::optional<long> count = std::nullopt, const char* const* files = kAllFiles,
                    size_t fileCount = std::size(kAllFiles)) {
    pid_t pid = ::fork();
    if (pid == 0) {
      SaveFiles saves(dir_);
      for (long n = first; !count || n < first + *count; ++n)
        if (!saves.replace(files[static_cast<size_t>(n) % fileCount], value(n))) ::_exit(1);
      ::_exit(0);
    }
    return pid;
  }

  // Twice the time, in microseconds, a writer takes here to start and write
  // two files, and at least 3 ms: the kills fall within that window, so on a
  // slow machine (or under emulation) they still come before, during and
  // after the first writes. The files it writes are removed again.
  int killWindowUs() {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = startWriter(0, 2);
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return kMinKillWindowUs;
    const auto took = std::chrono::steady_clock::now() - start;
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    return std::max<int>(kMinKillWindowUs,
                         2 * static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
  }

  static constexpr int kMinKillWindowUs = 3000;
  zubly::test::TempFolder folder_{"zubly-crash"};
  const std::string dir_ = folder_.path();
};

}  // namespace

TEST_F(SaveCrash, AWriterKilledAtAnyMomentLeavesEverySaveFileWhole) {
  constexpr int kKills = 300;
  std::mt19937 rnd(15);
  std::uniform_int_distribution<int> delayUs(0, killWindowUs());
  SaveFiles saves(dir_);
  bool everPresent[std::size(kAllFiles)] = {};
  for (int trial = 0; trial < kKills; ++trial) {
    pid_t pid = startWriter(trial * 100000L + trial);  // each trial begins at another file
    ASSERT_GT(pid, 0);
    ::usleep(static_cast<useconds_t>(delayUs(rnd)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    for (size_t f = 0; f < std::size(kAllFiles); ++f) {
      SCOPED_TRACE(std::string(kAllFiles[f]) + " after kill " + std::to_string(trial));
      auto bytes = engine::readWholeFile(saves.pathOf(kAllFiles[f]));
      if (!bytes) {
        EXPECT_FALSE(everPresent[f]) << "a save file that was there is gone";
        continue;
      }
      everPresent[f] = true;
      EXPECT_TRUE(isWhole(*bytes)) << "holds '" << *bytes << "'";
    }
    if (HasFailure()) return;
  }
  for (bool present : everPresent) EXPECT_TRUE(present) << "some file was never written: kills came too early";
  // The writers' unfinished temporaries are all the trials leave behind.
  engine::removeLeftTemporaries(dir_);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()),
            static_cast<long>(std::size(kAllFiles)));
}

// Two games on one data folder, both writing the coin file: every write
// stands alone, so the file always holds one whole value.
TEST_F(SaveCrash, TwoWritersAtOnceNeverEmptyOrMixAFile) {
  constexpr long kWrites = 400;
  const char* const coinsOnly[] = {zubly::files::kCoins};
  SaveFiles saves(dir_);
  ASSERT_TRUE(saves.replace(zubly::files::kCoins, value(7)));
  pid_t a = startWriter(1000000, kWrites, coinsOnly, 1);
  pid_t b = startWriter(2000000, kWrites, coinsOnly, 1);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  int bad = 0, reads = 0;
  std::string example;
  auto check = [&] {
    auto bytes = engine::readWholeFile(saves.pathOf(zubly::files::kCoins));
    ++reads;
    if (!bytes || !isWhole(*bytes)) {
      ++bad;
      example = bytes ? "'" + *bytes + "'" : "no file";
    }
  };
  int finished = 0, failedWriters = 0;
  while (finished < 2) {
    check();
    int status = 0;
    pid_t done = ::waitpid(-1, &status, WNOHANG);
    if (done == a || done == b) {
      ++finished;
      failedWriters += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
  check();
  EXPECT_EQ(bad, 0) << "of " << reads << " reads, e.g. " << example;
  EXPECT_EQ(failedWriters, 0) << "a write failed";
}
