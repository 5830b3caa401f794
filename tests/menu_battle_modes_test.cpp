// The battle modes on the real "Scene1": each go button's minimum and the
// fee it takes, the pause before the battle map, the rank locks, the panel
// switches of the too-few-coins and wrong-rank messages, and the fee given
// back when a battle map cannot be loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "menu/openlevelwithrank.h"
#include "menu_fixture.h"
#include "scenes/map_scene.h"

using menutest::MenuRig;

namespace {

// The menu started with these coins and rank, the battle modes opened from
// the play button.
void openModes(MenuRig& rig, const std::string& coins, const std::string& rank = "1") {
  rig.write("/mon.txt", coins);
  rig.write("/uro.txt", rank);
  rig.write("/yaz.txt", "en");
  rig.start();
  rig.release("play");
  ASSERT_TRUE(rig.shown("SelectLevel"));
}

// Frames until the scene is no longer the menu, at most `limit`.
int framesUntilTheSceneChanges(MenuRig& rig, int limit) {
  for (int n = 1; n <= limit; ++n) {
    rig.game->frame();
    if (rig.game->scenes().current() != "Scene1") return n;
  }
  return -1;
}

}  // namespace

// At its minimum a mode takes 150 coins and shows its loading indicator in
// the go button's place; one coin less shows the too-few-coins message in
// the mode window's place and takes nothing.
TEST(MenuBattleModes, EachModeEntersAtItsMinimumAndTakesTheFee) {
  struct Case {
    int mode;
    int coins;
    bool enters;
    int left;
  };
  const Case cases[] = {
      {1, 150, true, 0},   {1, 149, false, 149}, {2, 180, true, 30},   {2, 179, false, 179},
      {3, 200, true, 50},  {3, 199, false, 199}, {4, 230, true, 80},   {4, 229, false, 229},
      {5, 250, true, 100}, {5, 249, false, 249}, {5, 1000, true, 850}, {1, INT_MAX, true, INT_MAX - 150},
  };
  for (const Case& c : cases) {
    const std::string n = std::to_string(c.mode);
    SCOPED_TRACE("mode " + n + " with " + std::to_string(c.coins));
    MenuRig rig;
    openModes(rig, std::to_string(c.coins), "5");
    rig.release("gobtn" + n);
    EXPECT_EQ(rig.file("/mon.txt"), std::to_string(c.left));
    EXPECT_EQ(rig.active("load" + n), c.enters);
    EXPECT_EQ(rig.active("gobtn" + n), !c.enters) << "no second press";
    EXPECT_EQ(rig.active("nocoin2"), !c.enters);
    EXPECT_EQ(rig.active("gamewindow" + n), c.enters);
    rig.game->frames(60 * 4 + 2);
    EXPECT_EQ(rig.game->scenes().current(), c.enters ? "map" + n : "Scene1");
  }
}

TEST(MenuBattleModes, NoCoinFileNoEntry) {
  MenuRig rig;
  openModes(rig, "1000");
  std::filesystem::remove(rig.folder.path() + "/mon.txt");
  rig.release("gobtn1");
  EXPECT_FALSE(rig.active("load1"));
  EXPECT_FALSE(rig.active("nocoin2"));
  EXPECT_FALSE(rig.file("/mon.txt").has_value()) << "no file made";
  rig.game->frames(60 * 5);
  EXPECT_EQ(rig.game->scenes().current(), "Scene1");
}

// The pause is drawn from 2.0 to 4.0 s of game time: never a scene change
// sooner, never one more than a frame after 4.0 s.
TEST(MenuBattleModes, TheBattleMapComesTwoToFourSecondsAfterThePress) {
  std::vector<int> seen;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    MenuRig rig;
    rig.seed = seed;
    openModes(rig, "1000");
    rig.release("gobtn1");
    const int frames = framesUntilTheSceneChanges(rig, 60 * 5);
    EXPECT_GE(frames, 120) << "never before 2.0 s";
    EXPECT_LE(frames, 241) << "never after 4.0 s (and the frame that notices)";
    EXPECT_EQ(rig.game->scenes().current(), "map1");
    seen.push_back(frames);
  }
  const auto [low, high] = std::minmax_element(seen.begin(), seen.end());
  EXPECT_GT(*high - *low, 30) << "the pause is drawn anew for each entry";
}

// Each card tells what entering costs: the fee of 150, and under it, where
// a player must hold more, the coins needed, in the menu's language.
TEST(MenuBattleModes, EachCardShowsTheFeeAndTheCoinsNeeded) {
  const char* needed[] = {nullptr, "180", "200", "230", "250"};
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    MenuRig rig;
    rig.write("/yaz.txt", language);
    rig.write("/uro.txt", "10");
    rig.start();
    rig.release("play");
    for (int mode = 1; mode <= 5; ++mode) {
      const std::string n = std::to_string(mode);
      SCOPED_TRACE("mode " + n);
      EXPECT_TRUE(rig.shown("fee" + n));
      EXPECT_EQ(rig.text("fee" + n), "150");
      const bool hasNeed = std::any_of(rig.game->objects().begin(), rig.game->objects().end(),
                                       [&](const engine::Object* o) { return o->name() == "need" + n; });
      ASSERT_EQ(hasNeed, needed[mode - 1] != nullptr) << "only where the coins needed differ from the fee";
      if (!hasNeed) continue;
      EXPECT_TRUE(rig.shown("need" + n));
      EXPECT_EQ(rig.text("need" + n), std::string(language == std::string("en") ? "need " : "нужно ") + needed[mode - 1]);
    }
  }
}

// A lock opens at its mode's rank or above. Every lock the stored rank owns
// is open the moment the modes come into view, with no press; a press on a
// lock still closed shows the message naming the rank that mode needs.
TEST(MenuBattleModes, TheLocksOfTheRankAndBelowAreOpenOnSight) {
  struct Case {
    const char* rank;
    int opened;  // the locks over modes 2 to `opened`, all others closed
  };
  const Case cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"7", 5}, {"10", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rank ") + c.rank);
    MenuRig rig;
    openModes(rig, "1000", c.rank);
    for (int mode = 2; mode <= 5; ++mode) {
      const std::string lock = "lockLevel" + std::to_string(mode - 1), noRank = "NoRank" + std::to_string(mode);
      SCOPED_TRACE(lock);
      const bool owned = mode <= c.opened;
      EXPECT_EQ(rig.shown(lock), !owned);
      EXPECT_EQ(rig.shown("gobtn" + std::to_string(mode)), true) << "under the lock or not, the go button is there";
      if (owned) continue;
      rig.release(lock);
      EXPECT_TRUE(rig.active(lock)) << "below the rank the lock stays";
      ASSERT_TRUE(rig.shown(noRank));
      EXPECT_NE(rig.text(noRank + "text").find("rank " + std::to_string(mode) + " "), std::string::npos)
          << rig.text(noRank + "text");
      rig.release(noRank + "ok");
      EXPECT_FALSE(rig.active(noRank));
    }
  }
}

// The press itself follows the same rule: with the rank label at 3 (as a
// purchase leaves it), the locks of modes 2 and 3 open on a press, those of
// modes 4 and 5 show their messages.
TEST(MenuBattleModes, APressOpensALockAtItsRankOrAbove) {
  MenuRig rig;
  openModes(rig, "1000", "1");
  rig.object("zvannum").get<engine::TextLabel>()->text = "3";
  auto& locks = *rig.object("SelectLevel").get<zubly::Openlevelwithrank>();
  const auto press = [&locks](int mode) {
    switch (mode) {
      case 2: return locks.leveltwoopen();
      case 3: return locks.levelthreeopen();
      case 4: return locks.levelfouropen();
      default: return locks.levelfiveopen();
    }
  };
  for (int mode = 2; mode <= 5; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    press(mode);
    const bool opens = mode <= 3;
    EXPECT_EQ(rig.active("lockLevel" + std::to_string(mode - 1)), !opens);
    EXPECT_EQ(rig.active("NoRank" + std::to_string(mode)), !opens);
  }
}

// What the rank owns stays open on every visit, and a rank bought while the
// menu lives opens its mode when the new-rank message leads on to the modes.
TEST(MenuBattleModes, AnOwnedModeStaysOpenOnEveryVisitAndAfterAPurchase) {
  {
    SCOPED_TRACE("next visit");
    MenuRig rig;
    openModes(rig, "1000", "2");
    ASSERT_FALSE(rig.active("lockLevel1"));
    rig.revisit();
    rig.release("play");
    EXPECT_FALSE(rig.shown("lockLevel1"));
    EXPECT_TRUE(rig.shown("lockLevel2"));
  }
  {
    SCOPED_TRACE("rank bought");
    MenuRig rig;
    openModes(rig, "3500", "1");
    ASSERT_TRUE(rig.shown("lockLevel1"));
    rig.release("closemodes");
    rig.release("rankcard");
    rig.release("buybtn");
    ASSERT_EQ(rig.file("/uro.txt"), "2");
    rig.release("youbuyitgo");
    ASSERT_TRUE(rig.shown("SelectLevel"));
    EXPECT_FALSE(rig.shown("lockLevel1"));
    EXPECT_TRUE(rig.shown("lockLevel2"));
  }
}

// The wrong-rank message leads to the rank shop; the too-few-coins message
// brings every mode window back, or leads to the lucky spin.
TEST(MenuBattleModes, TheMessagesLeadBackToTheModesOrOnToTheShopAndTheSpin) {
  {
    SCOPED_TRACE("to the shop");
    MenuRig rig;
    openModes(rig, "1000", "1");
    rig.release("lockLevel3");
    rig.release("NoRank4go");
    EXPECT_TRUE(rig.shown("Shop"));
    EXPECT_FALSE(rig.active("SelectLevel"));
    EXPECT_FALSE(rig.active("NoRank4"));
  }
  {
    SCOPED_TRACE("back to the modes");
    MenuRig rig;
    openModes(rig, "160", "5");
    rig.release("gobtn3");
    ASSERT_FALSE(rig.active("gamewindow3"));
    rig.release("nocoin2ok");
    EXPECT_FALSE(rig.active("nocoin2"));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(rig.shown("gamewindow" + std::to_string(n))) << n;
    rig.release("gobtn1");
    EXPECT_EQ(rig.file("/mon.txt"), "10") << "the first mode still takes its fee";
  }
  {
    SCOPED_TRACE("on to the spin");
    MenuRig rig;
    openModes(rig, "100", "1");
    rig.release("gobtn1");
    rig.release("nocoin2go");
    EXPECT_TRUE(rig.shown("Fortune"));
    EXPECT_FALSE(rig.active("SelectLevel"));
    EXPECT_FALSE(rig.active("nocoin2"));
    EXPECT_TRUE(rig.active("gamewindow1")) << "the window is back for the next visit";
  }
}

// A battle map that cannot be built when its time comes gives the fee back
// and says so on the mode panel; the menu stays, the go button returns.
TEST(MenuBattleModes, AMapThatCannotBeLoadedGivesTheFeeBack) {
  struct Case {
    const char* name;
    const char* coinsWhileWaiting;  // the coin file changed during the pause; null: left alone
    const char* after;
  };
  const Case cases[] = {{"as paid", nullptr, "1000"},
                        {"a spin paid meanwhile", "1100", "1250"},
                        {"the file near the top meanwhile", "2147483600", "2147483647"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRig rig;
    openModes(rig, "1000", "2");
    rig.game->scenes().check("map2", [](engine::Game&) { return std::string("map2.tmj: no layers"); });
    rig.release("lockLevel1");
    rig.release("gobtn2");
    ASSERT_EQ(rig.file("/mon.txt"), "850");
    if (c.coinsWhileWaiting) rig.write("/mon.txt", c.coinsWhileWaiting);
    rig.game->frames(60 * 4 + 2);
    EXPECT_EQ(rig.game->scenes().current(), "Scene1");
    EXPECT_EQ(rig.file("/mon.txt"), c.after);
    EXPECT_TRUE(rig.shown("maperror"));
    EXPECT_EQ(rig.text("maperror"), "The battle map could not be loaded. Your 150 coins are back.");
    EXPECT_FALSE(rig.active("opismode")) << "the error stands in the description's place";
    EXPECT_TRUE(rig.shown("gobtn2"));
    EXPECT_FALSE(rig.active("load2"));
    EXPECT_NE(rig.game->log().lines().back().find("map2.tmj: no layers"), std::string::npos);
  }
}

// A later entry that works puts the error line away.
TEST(MenuBattleModes, TheErrorLineGoesWithTheNextPress) {
  MenuRig rig;
  openModes(rig, "1000", "2");
  rig.game->scenes().check("map2", [](engine::Game&) { return std::string("broken"); });
  rig.release("gobtn2");
  rig.game->frames(60 * 4 + 2);
  ASSERT_TRUE(rig.shown("maperror"));
  rig.release("gobtn1");
  EXPECT_FALSE(rig.active("maperror"));
  EXPECT_TRUE(rig.shown("opismode"));
  EXPECT_EQ(rig.file("/mon.txt"), "850");
}

// The error line in Russian.
TEST(MenuBattleModes, TheErrorLineSpeaksTheMenusLanguage) {
  MenuRig rig;
  rig.write("/yaz.txt", "ru");
  rig.write("/mon.txt", "1000");
  rig.start();
  rig.release("play");
  rig.game->scenes().check("map1", [](engine::Game&) { return std::string("broken"); });
  rig.release("gobtn1");
  rig.game->frames(60 * 4 + 2);
  EXPECT_EQ(rig.text("maperror"), "Карту боя не удалось загрузить. Твои 150 монет вернулись.");
}

// The check asked before a mode leaves: each mode's map builds, a map file
// that is not there says why, and a scene nobody registered is unknown.
TEST(MenuBattleModes, TheMapCheckKnowsEachModesMap) {
  MenuRig rig;
  rig.start();
  for (int n = 1; n <= 5; ++n) {
    const std::string map = "map" + std::to_string(n);
    EXPECT_EQ(rig.game->scenes().problem(*rig.game, map), "") << map;
  }
  EXPECT_NE(zubly::mapProblem(rig.game->services().assets, "map0").find("cannot read"), std::string::npos)
      << zubly::mapProblem(rig.game->services().assets, "map0");
  EXPECT_EQ(rig.game->scenes().problem(*rig.game, "map0"), "unknown scene");
}

// Two or five fingers on a go button, their releases coming while the
// battle loads, take one fee; so does a double click.
TEST(MenuBattleModes, FingersOnAGoButtonTakeOneFee) {
  for (int fingers : {2, 5}) {
    for (bool togetherDown : {true, false}) {
      SCOPED_TRACE(testing::Message() << fingers << " fingers" << (togetherDown ? " down together" : " one by one"));
      MenuRig rig;
      openModes(rig, "1000");
      engine::Object& go = rig.object("gobtn1");
      for (int f = 0; f < fingers; ++f) {
        rig.game->pointerDown(0x100 + f, go);
        if (!togetherDown) {
          rig.game->pointerUp(0x100 + f);
          rig.game->frame();
        }
      }
      for (int f = 0; f < fingers; ++f) {
        rig.game->frames(20);
        rig.game->pointerUp(0x100 + f);
      }
      EXPECT_EQ(rig.file("/mon.txt"), "850");
      EXPECT_EQ(rig.text("text1"), "850") << "the coin label shows the fee taken";
      EXPECT_EQ(framesUntilTheSceneChanges(rig, 60 * 4 + 2) >= 0, true);
      EXPECT_EQ(rig.file("/mon.txt"), "850");
    }
  }
}
