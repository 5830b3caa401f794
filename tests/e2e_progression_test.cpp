// The loop a player repeats, on the real binary, headless: a battle mode
// entered for its fee, the lucky spin played and stopped, the next rank
// bought and its mode entered, a battle won and banked with the menu showing
// the new balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scene_dump_reading.h"
#include "support/script_run.h"

using zubly::test::kDrownMap;
using zubly::test::ScriptRun;
using zubly::test::shown;
using zubly::test::text;

namespace {

// The run's data folder with these coins stored, the rest left to the first
// start; English, whatever the machine's language.
void storeCoins(ScriptRun& run, const std::string& coins) {
  std::filesystem::create_directories(run.dir / "data");
  std::ofstream(run.dir / "data/mon.txt") << coins;
  std::ofstream(run.dir / "data/yaz.txt") << "en";
}

// From the logo to the battle modes.
const std::string kToTheModes =
    "wait 0.2\n"
    "tap logo\n"
    "wait 0.3\n"
    "tap play\n";

}  // namespace

// 1000 coins, the first mode: 850 stay on file at once, the menu waits with
// its loading ring and "map1" is there no sooner than 2 s and by 4 s after
// the press (a dump a frame late at most).
TEST(EndToEndProgression, TheFirstModeTakesItsFeeAndLoadsMap1TwoToFourSecondsLater) {
  for (const char* seed : {"3", "11"}) {
    SCOPED_TRACE(seed);
    ScriptRun run("mode1");
    storeCoins(run, "1000");
    run.start(kToTheModes +
                  "tap gobtn1\n"
                  "dump pressed.json\n"
                  "wait 1.95\n"
                  "dump waiting.json\n"
                  "wait 2.1\n"
                  "dump battle.json\n",
              seed);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json pressed = run.dump("pressed.json");
    EXPECT_TRUE(shown(pressed, "load1"));
    EXPECT_FALSE(shown(pressed, "gobtn1"));
    const nlohmann::json waiting = run.dump("waiting.json");
    EXPECT_EQ(waiting["scene"], "Scene1");
    EXPECT_TRUE(shown(waiting, "load1"));
    EXPECT_EQ(run.dump("battle.json")["scene"], "map1");
    EXPECT_EQ(run.save("mon.txt"), "850");
  }
}

// The wheel turns, the stop button goes at once, half a second later the
// pointer stands on a sector and its prize is on file and on both labels.
TEST(EndToEndProgression, TheLuckySpinPaysTheSectorItStopsOn) {
  ScriptRun run("spin");
  storeCoins(run, "1000");
  run.start(
      "wait 0.2\n"
      "tap logo\n"
      "wait 0.3\n"
      "tap spin\n"
      "wait 1.2\n"
      "dump open.json\n"
      "tap btnplay\n"
      "wait 0.7\n"
      "tap btnstop\n"
      "wait 0.3\n"
      "dump stopping.json\n"
      "wait 1.6\n"
      "dump result.json\n"
      "tap successok\n"
      "wait 0.2\n"
      "dump finished.json\n",
      "7", "--ad-fill always");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(shown(run.dump("open.json"), "adbanner")) << "the banner comes with the panel";
  const nlohmann::json stopping = run.dump("stopping.json");
  EXPECT_FALSE(shown(stopping, "btnstop"));
  EXPECT_FALSE(shown(stopping, "arrow")) << "still turning";
  EXPECT_TRUE(shown(stopping, "adbanner"));

  const nlohmann::json result = run.dump("result.json");
  ASSERT_TRUE(shown(result, "success"));
  EXPECT_TRUE(shown(result, "arrow"));
  EXPECT_FALSE(shown(result, "adbanner")) << "the stop takes the banner down";
  const std::string prize = text(result, "spintext2");
  const int paid = std::stoi(prize);
  EXPECT_TRUE(paid == 20 || paid == 50 || paid == 80 || paid == 110 || paid == 140 || paid == 170 || paid == 200 ||
              paid == 250)
      << prize;
  EXPECT_EQ(run.save("mon.txt"), std::to_string(1000 + paid));
  EXPECT_EQ(text(result, "text1"), std::to_string(1000 + paid));
  EXPECT_EQ(text(result, "spincoins"), std::to_string(1000 + paid));

  const nlohmann::json finished = run.dump("finished.json");
  EXPECT_TRUE(shown(finished, "btnplay"));
  EXPECT_FALSE(shown(finished, "arrow"));
  EXPECT_EQ(text(finished, "firsttextfortune"), "Come on, take as many coins as you can");
}

// 3500 coins at rank 1: the shop sells rank 2 for 3000, the message leads
// to the battle modes, where the second mode's lock is already open, and
// its go button takes 150 of the 500 left and loads "map2".
TEST(EndToEndProgression, RankTwoBoughtOpensTheSecondMode) {
  ScriptRun run("rank2");
  storeCoins(run, "3500");
  run.start(
      "wait 0.2\n"
      "tap logo\n"
      "wait 0.3\n"
      "tap rankcard\n"
      "tap buybtn\n"
      "dump bought.json\n"
      "tap youbuyitgo\n"
      "dump unlocked.json\n"
      "tap gobtn2\n"
      "wait 4.1\n"
      "dump battle.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json bought = run.dump("bought.json");
  EXPECT_TRUE(shown(bought, "youbuyit"));
  EXPECT_EQ(text(bought, "zvannum"), "2");
  EXPECT_EQ(text(bought, "price"), "4500");
  EXPECT_EQ(text(bought, "text1"), "500");
  const nlohmann::json unlocked = run.dump("unlocked.json");
  EXPECT_TRUE(shown(unlocked, "SelectLevel"));
  EXPECT_FALSE(shown(unlocked, "lockLevel1"));
  EXPECT_TRUE(shown(unlocked, "lockLevel2"));
  EXPECT_FALSE(shown(unlocked, "NoRank2"));
  EXPECT_EQ(run.dump("battle.json")["scene"], "map2");
  EXPECT_EQ(run.save("uro.txt"), "2");
  EXPECT_EQ(run.save("mon.txt"), "350");
}

// A battle won on the small map whose bot drops into the water, OK pressed:
// the coins are banked and the menu comes back with the new balance on the
// coin label and the rating's coin line, and the place offline as "???".
TEST(EndToEndProgression, ABattleWonIsBankedAndTheMenuShowsTheNewBalance) {
  ScriptRun run("won");
  storeCoins(run, "850");
  run.start(
      "wait 5.5\n"
      "dump won.json\n"
      "tap collect\n"
      "wait 0.3\n"
      "dump home.json\n",
      "7", "--map '" + kDrownMap + "' --ad-fill never");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json won = run.dump("won.json");
  ASSERT_TRUE(shown(won, "textwin")) << "the win panel is up";
  const int prize = std::stoi(text(won, "textwin"));
  EXPECT_GT(prize, 0);
  const std::string balance = std::to_string(850 + prize);
  EXPECT_EQ(run.save("mon.txt"), balance);
  const nlohmann::json home = run.dump("home.json");
  EXPECT_EQ(home["scene"], "Scene1");
  EXPECT_EQ(text(home, "text1"), balance);
  EXPECT_EQ(text(home, "wini"), balance);
  EXPECT_EQ(text(home, "top"), "???") << "the tests keep the game offline";
}

// The loop in one run: a battle won and banked, a spin, rank 2 bought with
// what they brought, and the second mode entered for its fee.
TEST(EndToEndProgression, TheWholeLoopInOneRun) {
  ScriptRun run("loop");
  storeCoins(run, "2900");
  run.start(
      "wait 5.5\n"
      "dump won.json\n"
      "tap collect\n"
      "wait 0.3\n"
      "tap spin\n"
      "wait 0.2\n"
      "tap btnplay\n"
      "wait 1.3\n"
      "tap btnstop\n"
      "wait 1.8\n"
      "dump spun.json\n"
      "tap successok\n"
      "tap closespin\n"
      "tap rankcard\n"
      "tap buybtn\n"
      "tap youbuyitgo\n"
      "tap gobtn2\n"
      "wait 4.1\n"
      "dump battle.json\n",
      "7", "--map '" + kDrownMap + "' --ad-fill never");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const int won = std::stoi(text(run.dump("won.json"), "textwin"));
  const nlohmann::json spun = run.dump("spun.json");
  EXPECT_EQ(spun["scene"], "Scene1");
  const int prize = std::stoi(text(spun, "spintext2"));
  EXPECT_EQ(text(spun, "text1"), std::to_string(2900 + won + prize));
  EXPECT_EQ(run.dump("battle.json")["scene"], "map2");
  EXPECT_EQ(run.save("uro.txt"), "2");
  EXPECT_EQ(run.save("mon.txt"), std::to_string(2900 + won + prize - 3000 - 150));
}
