// The real game on a data folder whose file system is full (a small tmpfs
// filled to the brim, in a private mount namespace): each money move leaves
// every save file as it was and says so in the panel where it was made, in
// the stored language; the log gets the cause.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scene_dump_reading.h"
#include "support/script_run.h"

using zubly::test::ScriptRun;
using zubly::test::shown;
using zubly::test::text;

namespace {

// How to run a command in a private mount namespace here, or empty when
// this machine allows none.
std::string privateMounts() {
  for (const char* prefix : {"unshare --mount --propagation private", "unshare --map-root-user --mount --propagation private"})
    if (std::system((std::string(prefix) + " true >/dev/null 2>&1").c_str()) == 0) return prefix;
  return "";
}

struct FullDiskRun {
  ScriptRun run{"fulldisk"};
  int exitCode = -1;

  // The game on a full data folder holding these coins and this language.
  void start(const std::string& namespaceCommand, const std::string& script, const std::string& coins,
             const std::string& language, const std::string& more) {
    std::ofstream(run.dir / "run.txt") << script;
    std::filesystem::create_directories(run.dir / "data");
    // The words are the test's own; the saves are written before the disk fills.
    const std::string inside =
        "mount -t tmpfs -o size=64k zubly-full data && printf %s " + coins +
        " > data/mon.txt && printf 1 > data/uro.txt && printf " + language +
        " > data/yaz.txt && printf off > data/toggle.txt && printf 25000 > data/led.txt && printf 0 > data/dop.txt"
        " && printf Zubly > data/ima.txt && printf 1 > data/hat.txt && { cat /dev/zero > data/filler 2>/dev/null;"
        " " + zubly::test::gameCommand() + " --headless --seed 5 --ad-fill never --data-dir data --script run.txt " +
        more + "; rc=\\$?; cat data/mon.txt > saves.txt; printf ' ' >> saves.txt; cat data/uro.txt >> saves.txt;"
        " exit \\$rc; }";
    const std::string cmd = "cd '" + run.dir.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                            namespaceCommand + " sh -c \"" + inside + "\" 2> err.txt";
    const int status = std::system(cmd.c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = run.read("err.txt");
  }
};

struct Case {
  const char* move;
  const char* script;
  std::string more;
  const char* coins;
  const char* line;  // the panel's line that says the coins could not be saved
};

}  // namespace

TEST(MoneyFullDisk, EveryMoveLeavesTheFilesAndSaysSoInItsPanel) {
  const std::string ns = privateMounts();
  if (ns.empty()) GTEST_SKIP() << "no private mount namespace on this machine";
  const Case cases[] = {
      {"rank purchase", "wait 0.1\ntap rankcard\ntap buybtn\ndump after.json\n", "--scene Scene1", "3100", "saveerror3"},
      {"battle entry", "wait 0.1\ntap play\ntap gobtn1\nwait 4.3\ndump after.json\n", "--scene Scene1", "1000",
       "saveerror2"},
      {"banking", "wait 5.5\ntap collect\nwait 0.3\ndump after.json\n",
       "--map '" + zubly::test::kDrownMap + "'", "1000", "saveerror"},
      {"spin prize", "wait 0.1\ntap spin\ntap btnplay\nwait 1.3\ntap btnstop\nwait 1.8\ndump after.json\n",
       "--scene Scene1", "1000", "saveerror4"},
  };
  for (const Case& c : cases) {
    for (const char* language : {"en", "ru"}) {
      SCOPED_TRACE(std::string(c.move) + " " + language);
      FullDiskRun full;
      full.start(ns, c.script, c.coins, language, c.more);
      ASSERT_EQ(full.exitCode, 0) << full.run.err;
      const nlohmann::json after = full.run.dump("after.json");
      EXPECT_TRUE(shown(after, c.line)) << "the panel says the coins could not be saved";
      EXPECT_EQ(text(after, c.line), language == std::string("en")
                                         ? "Your coins could not be saved. Nothing was taken or paid."
                                         : "Монеты не удалось сохранить. Ничего не списано и не начислено.");
      EXPECT_NE(full.run.err.find("No space left on device"), std::string::npos) << full.run.err;
      EXPECT_EQ(full.run.read("saves.txt"), std::string(c.coins) + " 1") << "coins and rank as they were";
      if (c.move == std::string("battle entry")) {
        EXPECT_EQ(after["scene"], "Scene1") << "no battle without its fee";
        EXPECT_TRUE(shown(after, "gobtn1")) << "go can be pressed again";
        EXPECT_FALSE(shown(after, "maperror")) << "never the wrong reason";
      }
      if (c.move == std::string("banking")) {
        EXPECT_EQ(after["scene"], "drown") << "the panel stays";
      }
      if (c.move == std::string("spin prize")) {
        EXPECT_EQ(text(after, "spintext2"), "0") << "no prize shown unpaid";
      }
      if (c.move == std::string("rank purchase")) {
        EXPECT_FALSE(shown(after, "youbuyit"));
      }
    }
  }
}
