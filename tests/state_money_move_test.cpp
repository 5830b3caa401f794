// Money moves: several save files changed as one, a held battle fee, and
// what the next start does with a move or a fee it finds unfinished.
#include "state/money_move.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "platform/log.h"
#include "platform/services/files.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using zubly::MoneyMove;
using zubly::SaveFiles;
namespace files = zubly::files;

namespace {

class MoneyMoveTest : public ::testing::Test {
 protected:
  MoneyMoveTest() { log_.setEcho(false); }
  SaveFiles saves() const { return SaveFiles(dir_); }
  std::string bytesOf(const char* file) const { return engine::readWholeFile(dir_ + file).value_or("<none>"); }
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.insert("/" + e.path().filename().string());
    return out;
  }
  bool logged(const std::string& part) const {
    for (const std::string& line : log_.lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  zubly::test::TempFolder folder_{"zubly-money"};
  const std::string dir_ = folder_.path();
  engine::Log log_;
};

}  // namespace

TEST_F(MoneyMoveTest, APurchaseWritesCoinsAndRankAndLeavesNothingElse) {
  folder_.write(files::kCoins, "3850");
  folder_.write(files::kRank, "1");
  MoneyMove move(saves(), "rank purchase");
  EXPECT_EQ(move.coinsBefore(), 3850);
  ASSERT_TRUE(move.takeCoins(3000));
  move.set(files::kRank, "2");
  const MoneyMove::Result r = move.commit();
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.coins, 850);
  EXPECT_EQ(bytesOf(files::kCoins), "850");
  EXPECT_EQ(bytesOf(files::kRank), "2");
  EXPECT_EQ(names(), (std::set<std::string>{files::kCoins, files::kRank})) << "no journal, no temporary";
}

TEST_F(MoneyMoveTest, CoinsNeverGoBelowZeroAndOnlyTakeCoinsTakes) {
  folder_.write(files::kCoins, "149");
  MoneyMove move(saves(), "battle entry");
  EXPECT_FALSE(move.takeCoins(150));
  move.addCoins(-1000);  // refused: not a way down
  EXPECT_TRUE(move.takeCoins(149));
  EXPECT_FALSE(move.takeCoins(1));
  EXPECT_FALSE(move.takeCoins(-5));
  EXPECT_EQ(move.commit().coins, 0);
  EXPECT_EQ(bytesOf(files::kCoins), "0");
}

TEST_F(MoneyMoveTest, AHeldFeeComesBackAtTheNextStartUnlessTheBattleBegan) {
  for (bool battleBegan : {false, true}) {
    SCOPED_TRACE(battleBegan ? "the battle began" : "killed before the battle");
    folder_.write(files::kCoins, "1000");
    MoneyMove entry(saves(), "battle entry");
    ASSERT_TRUE(entry.takeCoins(150));
    entry.holdFee(150, "map3");
    ASSERT_TRUE(entry.commit().done);
    EXPECT_EQ(bytesOf(files::kCoins), "850");
    ASSERT_EQ(zubly::heldFee(saves()).value_or(zubly::HeldFee{}).scene, "map3");
    if (battleBegan) {
      EXPECT_TRUE(zubly::releaseHeldFee(saves(), log_));
    }
    log_.clear();
    EXPECT_TRUE(zubly::finishMoneyMoves(saves(), log_));
    EXPECT_EQ(bytesOf(files::kCoins), battleBegan ? "850" : "1000");
    EXPECT_EQ(logged("the fee of 150 coins for map3 is given back"), !battleBegan);
    EXPECT_EQ(names(), std::set<std::string>{files::kCoins});
    // A second start finds nothing more to give.
    EXPECT_TRUE(zubly::finishMoneyMoves(saves(), log_));
    EXPECT_EQ(bytesOf(files::kCoins), battleBegan ? "850" : "1000");
  }
}

// A journal is the record of a move made: the next start writes what it
// lists, whatever the files hold, and only the files a move may change.
TEST_F(MoneyMoveTest, AJournalLeftByAKillIsFinishedAtTheNextStart) {
  folder_.write(files::kCoins, "3850");
  folder_.write(files::kRank, "1");
  folder_.write(files::kHat, "4");
  folder_.write(files::kJournal,
                R"({"move":"rank purchase","files":[{"file":"/mon.txt","value":"850"},{"file":"/uro.txt","value":"2"},)"
                R"({"file":"/hat.txt","value":"9"},{"file":"/../escape","value":"x"}]})");
  EXPECT_TRUE(zubly::finishMoneyMoves(saves(), log_));
  EXPECT_EQ(bytesOf(files::kCoins), "850");
  EXPECT_EQ(bytesOf(files::kRank), "2");
  EXPECT_EQ(bytesOf(files::kHat), "4") << "a journal never writes other files";
  EXPECT_FALSE(fs::exists(fs::path(dir_).parent_path() / "escape"));
  EXPECT_TRUE(logged("the money move 'rank purchase' left unfinished is finished"));
  EXPECT_EQ(names(), (std::set<std::string>{files::kCoins, files::kRank, files::kHat}));

  // Something that is no journal is put away, and nothing else changes.
  folder_.write(files::kJournal, "{not json");
  EXPECT_TRUE(zubly::finishMoneyMoves(saves(), log_));
  EXPECT_EQ(bytesOf(files::kCoins), "850");
  EXPECT_FALSE(fs::exists(dir_ + files::kJournal));
}

// On a full disk, wherever the write fails, every file stays as it was and
// the cause is told; the next move is not blocked by what was left.
TEST_F(MoneyMoveTest, AFullDiskLeavesEveryFileAsItWasAndSaysWhy) {
  folder_.write(files::kCoins, "3850");
  folder_.write(files::kRank, "1");
  // 3: the coin temporary fits ("850"), the journal does not.
  for (rlim_t limit : {1, 3}) {
    SCOPED_TRACE(limit);
    MoneyMove move(saves(), "rank purchase");
    ASSERT_TRUE(move.takeCoins(3000));
    move.set(files::kRank, "2");
    MoneyMove::Result r;
    {
      FileSizeLimit fullDisk(limit);
      r = move.commit();
    }
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.coins, 3850);
    EXPECT_NE(r.error.find("File too large"), std::string::npos) << r.error;
    EXPECT_EQ(bytesOf(files::kCoins), "3850");
    EXPECT_EQ(bytesOf(files::kRank), "1");
    EXPECT_EQ(names(), (std::set<std::string>{files::kCoins, files::kRank}));
  }
  MoneyMove fine(saves(), "rank purchase");
  ASSERT_TRUE(fine.takeCoins(3000));
  fine.set(files::kRank, "2");
  EXPECT_TRUE(fine.commit().done);
  EXPECT_EQ(bytesOf(files::kRank), "2");
}

TEST_F(MoneyMoveTest, NoDataFolderMovesNothing) {
  MoneyMove move(SaveFiles(std::string()), "banking");
  move.addCoins(300);
  const MoneyMove::Result r = move.commit();
  EXPECT_FALSE(r.done);
  EXPECT_EQ(r.coins, zubly::defaults::kCoins);
  EXPECT_FALSE(r.error.empty());
}

// A writer killed at any moment of a two-file move, then a start: coins and
// rank always add up (every rank bought was paid for, and no more).
TEST_F(MoneyMoveTest, AKillAtAnyMomentLeavesTheMoveWholeAfterTheNextStart) {
  constexpr int kKills = 200;
  constexpr int32_t kStart = 2000000000, kPrice = 1000;
  std::mt19937 rnd(20);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  folder_.write(files::kCoins, std::to_string(kStart));
  folder_.write(files::kRank, "0");
  int interrupted = 0;
  for (int trial = 0; trial < kKills; ++trial) {
    // The writer says when its first move is whole, so the kill's delay is
    // counted from a running loop, not from a child still starting (slow
    // under the sanitizers).
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      for (bool first = true;; first = false) {
        MoneyMove move(saves(), "rank purchase");
        const int32_t rank = saves().readIntOr(files::kRank, 0);
        if (!move.takeCoins(kPrice)) ::_exit(1);
        move.set(files::kRank, std::to_string(rank + 1));
        if (!move.commit().done) ::_exit(2);
        if (first && ::write(ready[1], "r", 1) != 1) ::_exit(3);
      }
    }
    ASSERT_GT(pid, 0);
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer ended before its first move";
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(delayUs(rnd)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
    interrupted += fs::exists(dir_ + files::kJournal);
    engine::removeLeftTemporaries(dir_);
    ASSERT_TRUE(zubly::finishMoneyMoves(saves(), log_));
    const int32_t coins = saves().readIntOr(files::kCoins, -1);
    const int32_t rank = saves().readIntOr(files::kRank, -1);
    ASSERT_EQ(int64_t{coins} + int64_t{rank} * kPrice, kStart) << "after kill " << trial;
    ASSERT_EQ(names(), (std::set<std::string>{files::kCoins, files::kRank})) << "after kill " << trial;
  }
  EXPECT_GT(interrupted, 0) << "no kill fell inside a move";
}
