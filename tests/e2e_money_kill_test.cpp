// The real binary killed (SIGKILL) during each money move, a few hundred
// times a move, then started again: the coins, the rank and the battle fee
// always add up to the state before the move or the state after it, and no
// temporary, journal or held fee is left. ZUBLY_KILLS=N sets the kills per
// move (scripts/kill_harness.sh runs thousands outside the suite).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/files.h"
#include "state/money_move.h"
#include "state/save_files.h"
#include "platform/services/folder_lock.h"
#include "support/game_command.h"
#include "support/script_run.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
namespace files = zubly::files;

extern char** environ;

namespace {

struct Move {
  const char* name;
  const char* coins;  // the coin file before
  const char* script;
  std::vector<std::string> more;  // further options
};

const Move kMoves[] = {
    {"rank purchase", "3100", "wait 0.1\ntap rankcard\ntap buybtn\nwait 0.3\nquit\n", {"--scene", "Scene1"}},
    {"battle entry", "1000", "wait 0.1\ntap play\ntap gobtn1\nwait 4.3\nquit\n", {"--scene", "Scene1"}},
    {"banking", "1000", "wait 5.5\ntap collect\nwait 0.3\nquit\n", {"--map", zubly::test::kDrownMap}},
    {"spin prize", "1000", "wait 0.1\ntap spin\ntap btnplay\nwait 1.3\ntap btnstop\nwait 1.8\nquit\n",
     {"--scene", "Scene1"}},
};

struct Outcome {
  std::string coins, rank;
  bool battleBegan = false;  // the held fee was released: the battle stood
  bool killed = false;
  bool operator<(const Outcome& o) const {
    return std::tie(coins, rank, battleBegan) < std::tie(o.coins, o.rank, o.battleBegan);
  }
};

class KillRig {
 public:
  explicit KillRig(const Move& move) : move_(move) {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::ofstream(dir_ + "/run.txt") << move.script;
  }

  // One run; with `killAfterUs`, killed that long after the move's first
  // write began. Then the next start's work, and what the files hold.
  Outcome run(std::optional<int> killAfterUs) {
    const std::string data = dir_ + "/data";
    fs::remove_all(data);
    fs::create_directories(data);
    const std::pair<const char*, const char*> saves[] = {
        {files::kCoins, move_.coins}, {files::kRank, "1"},      {files::kLanguage, "en"}, {files::kMusic, "off"},
        {files::kRating, "25000"},    {files::kHatAd, "0"},     {files::kNickname, "Zubly"}, {files::kHat, "1"}};
    for (auto [file, value] : saves) std::ofstream(data + file) << value;
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    EXPECT_GE(::inotify_add_watch(watch, data.c_str(), IN_CREATE | IN_DELETE), 0);

    // Through the shell's exec, so a cross build's emulator runs it, and the
    // kill reaches the game itself. The words are the test's own.
    std::string command = "exec " + zubly::test::gameCommand() + " --headless --seed 5 --ad-fill never --data-dir '" +
                          data + "' --script '" + dir_ + "/run.txt'";
    for (const std::string& word : move_.more) command += " '" + word + "'";
    std::vector<std::string> args = {"/bin/sh", "-c", command};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // A group of its own: behind an emulator the game runs under a time
    // limit's process, and a kill must reach the game, not only that parent.
    posix_spawnattr_t group;
    posix_spawnattr_init(&group);
    posix_spawnattr_setflags(&group, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&group, 0);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &quiet, &group, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);
    posix_spawnattr_destroy(&group);

    Outcome out;
    bool moveBegan = false;
    auto readEvents = [&](int timeoutMs) {
      pollfd p{watch, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) return;
      alignas(inotify_event) char buffer[4096];
      for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
          const auto* e = reinterpret_cast<const inotify_event*>(at);
          const std::string name = e->len ? e->name : "";
          if ((e->mask & IN_CREATE) && name.rfind("mon.txt.tmp.", 0) == 0) moveBegan = true;
          if ((e->mask & IN_DELETE) && "/" + name == files::kHeldFee) out.battleBegan = true;
          at += sizeof(inotify_event) + e->len;
        }
    };
    int status = 0;
    bool ended = false;  // the game ended by itself
    if (killAfterUs) {
      // However slow the machine, the move comes before the script's end.
      while (!moveBegan && !ended) {
        readEvents(5);
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
      }
      EXPECT_TRUE(moveBegan) << move_.name << ": the game ended without the move";
      if (!ended) {
        ::usleep(static_cast<useconds_t>(*killAfterUs));
        out.killed = ::kill(-pid, SIGKILL) == 0;
      }
    }
    if (!ended) ::waitpid(pid, &status, 0);
    // The rest of the group (the emulated game, handed to this process as
    // its subreaper when its parent died) is gone too before the files are read.
    while (::waitpid(-pid, nullptr, 0) > 0) {
    }
    if (!killAfterUs) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << move_.name << ": " << status;
    }
    out.killed = out.killed && WIFSIGNALED(status);
    readEvents(0);
    ::close(watch);

    // What the next start does before anything reads the coins.
    engine::removeLeftTemporaries(data);
    engine::Log log;
    log.setEcho(false);
    EXPECT_TRUE(zubly::finishMoneyMoves(zubly::SaveFiles(data), log));
    out.coins = engine::readWholeFile(data + files::kCoins).value_or("<none>");
    out.rank = engine::readWholeFile(data + files::kRank).value_or("<none>");
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(data)) left.insert("/" + e.path().filename().string());
    left.erase(engine::FolderLock::kFileName);
    std::string names;
    for (const std::string& n : left) names += " " + n;
    EXPECT_EQ(left.size(), 8u) << "only the save files stay:" << names;
    return out;
  }

 private:
  const Move& move_;
  zubly::test::TempFolder folder_{"zubly-kill"};
  const std::string dir_ = folder_.path();
};

// 150 a move in the suite; fewer behind an emulator, whose every start is slow.
int killsPerMove() {
  const char* n = std::getenv("ZUBLY_KILLS");
  if (n) return std::max(1, std::atoi(n));
  return std::string(ZUBLY_LAUNCHER).empty() ? 150 : 20;
}

}  // namespace

class MoneyKill : public ::testing::TestWithParam<int> {};

TEST_P(MoneyKill, EveryKillLeavesTheStateBeforeOrAfter) {
  const Move& move = kMoves[GetParam()];
  SCOPED_TRACE(move.name);
  KillRig rig(move);
  const Outcome after = rig.run(std::nullopt);  // the move made whole, for this seed
  const Outcome before{move.coins, "1", false};
  ASSERT_NE(after.coins, before.coins) << "the move changed no coins";
  std::mt19937 rnd(20 + GetParam());
  // Half the kills within the move's writes, half anywhere up to the end.
  std::uniform_int_distribution<int> inside(0, 3000), anywhere(0, 300000);
  int sawBefore = 0, sawAfter = 0;
  for (int k = 0; k < killsPerMove(); ++k) {
    const Outcome got = rig.run(k % 2 ? inside(rnd) : anywhere(rnd));
    const bool isBefore = got.coins == before.coins && got.rank == before.rank;
    const bool isAfter = got.coins == after.coins && got.rank == after.rank;
    ASSERT_TRUE(isBefore || isAfter) << "kill " << k << ": coins " << got.coins << ", rank " << got.rank;
    // A fee is spent exactly when its battle began.
    if (move.name == std::string("battle entry")) {
      ASSERT_EQ(isAfter, got.battleBegan) << "kill " << k;
    }
    sawBefore += isBefore;
    sawAfter += isAfter;
  }
  if (killsPerMove() >= 50) {
    EXPECT_GT(sawBefore, 0) << "no kill came before the move was made";
    EXPECT_GT(sawAfter, 0) << "no kill came after the move was made";
  }
  std::printf("%s: %d kills, %d before, %d after\n", move.name, killsPerMove(), sawBefore, sawAfter);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoneyKill, ::testing::Range(0, static_cast<int>(std::size(kMoves))));
