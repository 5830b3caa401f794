// The way home from a decided battle: the outcome panel's OK banks the coins
// it shows, the double-coins offer doubles them once for a watched video,
// and the abort path banks nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/controls.h"
#include "arena/chest_tally.h"
#include "arena/sunduck.h"
#include "battle_end/dounlecoin.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/ui/widgets.h"
#include "rewards/adcontrol.h"
#include "scenes/prefabs/ad_service_prefab.h"
#include "scenes/prefabs/battle_hud.h"
#include "scenes/prefabs/props/props.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/ad_rig.h"

using zubly::test::AdRig;

namespace {

struct Banking : ::testing::Test {
  AdRig rig;
  zubly::BattleHud hud;

  explicit Banking(double fill = 1.0) : rig(fill) {}

  // The battle's screen with its win panel up, showing `coins`, over a coin
  // file holding `balance`; the ads have loaded.
  void decided(const std::string& coins, const std::string& balance, bool won = true) {
    rig.folder.write(zubly::files::kCoins, balance);
    rig.game->scenes().add("battle", [this](engine::Game& g) {
      zubly::buildAdService(g);
      hud = zubly::buildBattleHud(g);
    });
    rig.game->loadSceneNow("battle");
    rig.seconds(1.1);
    label(won ? hud.textwin : hud.textfalse) = coins;
    (won ? hud.win : hud.gameover)->setActive(true);
  }
  std::string& label(const engine::ObjectRef& ref) { return ref->get<engine::TextLabel>()->text; }
  std::string coinFile() const {
    return zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kCoins).value_or("(none)");
  }
};

}  // namespace

// OK adds the shown coins (saturating), goes home and shows the
// interstitial over the menu; a label that is no number banks nothing.
TEST_F(Banking, OkBanksTheShownCoinsGoesHomeAndShowsTheInterstitial) {
  struct Case {
    const char* shown;
    const char* balance;
    const char* after;
  };
  for (const Case& c : {Case{"321", "1000", "1321"}, Case{"47", "-20", "27"}, Case{"349", "2147483600", "2147483647"},
                        Case{"", "1000", "1000"}, Case{"3x", "1000", "1000"}}) {
    SCOPED_TRACE(std::string("shown ") + c.shown + " on " + c.balance);
    decided(c.shown, c.balance);
    size_t from = rig.mark();
    ASSERT_TRUE(rig.tap("collect"));
    EXPECT_EQ(coinFile(), c.after) << "banked at the release";
    rig.game->frame();
    EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
    EXPECT_TRUE(rig.shown("adinterstitial"));
    EXPECT_EQ(rig.linesFrom(from).front(), "Inteersitial");
    ASSERT_TRUE(rig.tap("adclose"));
    rig.game->frame();
  }
}

// Either outcome panel, once shown, names the menu as the scene coming
// next, so its pictures can be made while the player reads the panel.
TEST_F(Banking, AnOutcomePanelAnnouncesTheMenu) {
  rig.game->scenes().add("undecided", [this](engine::Game& g) { hud = zubly::buildBattleHud(g); });
  rig.game->loadSceneNow("undecided");
  rig.seconds(1.1);
  EXPECT_NE(rig.game->scenes().announced(), zubly::scenes::kMenu) << "a battle under way announces nothing";
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "win" : "loss");
    decided("10", "1000", won);
    rig.game->frame();  // shown notices reach the behaviours in the frame
    EXPECT_EQ(rig.game->scenes().announced(), zubly::scenes::kMenu);
  }
  decided("10", "1000");
  rig.game->frame();
  const uint64_t before = rig.game->scenes().announcements();
  hud.win->setActive(false);
  rig.game->frame();
  EXPECT_EQ(rig.game->scenes().announcements(), before) << "hiding the panel announces nothing";
}

TEST_F(Banking, TheLossPanelBanksToo) {
  decided("45", "1000", false);
  ASSERT_TRUE(rig.tap("collect"));
  EXPECT_EQ(coinFile(), "1045");
}

TEST_F(Banking, TheAbortPathBanksNothing) {
  decided("321", "1000");
  ASSERT_TRUE(rig.tap("abort"));
  ASSERT_TRUE(rig.tap("yes"));
  rig.game->frame();
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_EQ(coinFile(), "1000");
}

// The double-coins button's press only shows the video; the doubling comes
// with the reward, once, and hides the button. OK then banks the doubled
// amount.
TEST_F(Banking, AWatchedVideoDoublesTheCoinsOnce) {
  decided("300", "1000");
  ASSERT_TRUE(rig.tap(zubly::names::kDoubleCoins));
  EXPECT_EQ(label(hud.textwin), "300") << "the press alone changes nothing";
  EXPECT_TRUE(rig.shown("adrewarded"));
  EXPECT_TRUE(rig.game->sceneHeld());
  rig.tap("collect");
  EXPECT_EQ(coinFile(), "1000") << "the panel is under the video and takes no touch";
  rig.seconds(5.1);
  EXPECT_EQ(label(hud.textwin), "600");
  EXPECT_FALSE(rig.shown(zubly::names::kDoubleCoins));
  // A second video with the same reason finds no button to pay.
  rig.seconds(1.1);
  zubly::Adcontrol::instance(*rig.game)->ShowRewardBaseVideoAd();
  rig.seconds(5.1);
  EXPECT_EQ(label(hud.textwin), "600");
  ASSERT_TRUE(rig.tap("collect"));
  EXPECT_EQ(coinFile(), "1600");
}

TEST_F(Banking, AVideoClosedEarlyDoublesNothing) {
  decided("300", "1000");
  ASSERT_TRUE(rig.tap(zubly::names::kDoubleCoins));
  rig.seconds(2);
  ASSERT_TRUE(rig.tap("adclose"));
  rig.seconds(5);
  EXPECT_EQ(label(hud.textwin), "300");
  EXPECT_TRUE(rig.shown(zubly::names::kDoubleCoins));
}

// doublecoin itself doubles whatever is shown, saturating; run twice on
// 300 it shows 1200.
TEST_F(Banking, DoublingSaturatesAndLeavesAWordAlone) {
  decided("300", "1000");
  auto* twice = rig.game->findShownByName(zubly::names::kDoubleCoins)->get<zubly::dounlecoin>();
  ASSERT_NE(twice, nullptr);
  twice->doublecoin();
  twice->doublecoin();
  EXPECT_EQ(label(hud.textwin), "1200");
  for (auto [shown, doubled] :
       {std::pair{"1500000000", "2147483647"}, {"-1500000000", "-2147483648"}, {"lots", "lots"}}) {
    label(hud.textwin) = shown;
    twice->doublecoin();
    EXPECT_EQ(label(hud.textwin), doubled);
  }
}

namespace {
struct BankingWithoutAds : Banking {
  BankingWithoutAds() : Banking(0.0) {}
};
}  // namespace

// With no ads the double-coins press shows nothing and pays nothing, and OK
// still banks and goes home with the two lines of an interstitial not ready.
TEST_F(BankingWithoutAds, NoAdsNoDoublingAndTheWayHomeStillWorks) {
  decided("321", "1000");
  ASSERT_TRUE(rig.tap(zubly::names::kDoubleCoins));
  rig.seconds(6);
  EXPECT_EQ(label(hud.textwin), "321");
  EXPECT_FALSE(rig.game->sceneHeld());
  size_t from = rig.mark();
  ASSERT_TRUE(rig.tap("collect"));
  rig.game->frame();
  EXPECT_EQ(coinFile(), "1321");
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_FALSE(rig.shown("adinterstitial"));
  EXPECT_EQ(rig.linesFrom(from), (std::vector<std::string>{"Interstitial is not ready yet", "Inteersitial"}));
}

// However OK is pressed again (a double click in one frame, two fingers, a
// finger after a finger, Back with a tap), the coins are banked once.
TEST_F(Banking, OkBanksOnceHoweverItIsPressedAgain) {
  engine::PointerRouter pointers;
  engine::KeyRouter keys(zubly::gameControls(), pointers);
  enum Way { DoubleClick, TwoFingers, FingerAfterFinger, BackAndTap };
  for (Way way : {DoubleClick, TwoFingers, FingerAfterFinger, BackAndTap}) {
    SCOPED_TRACE(way);
    decided("321", "1000");
    engine::Game& g = *rig.game;
    engine::Object& ok = *g.findShownByName("collect");
    auto tap = [&](int pointer) {
      g.pointerDown(pointer, ok);
      g.pointerUp(pointer);
    };
    switch (way) {
      case DoubleClick:
        for (int i = 0; i < 10; ++i) tap(1);
        break;
      case TwoFingers:
        g.pointerDown(0x100, ok);
        g.pointerDown(0x101, ok);
        g.pointerUp(0x100);
        g.pointerUp(0x101);
        break;
      case FingerAfterFinger:
        tap(0x100);
        tap(0x101);
        break;
      case BackAndTap:
        for (int i = 0; i < 2; ++i) {
          keys.keyDown(g, SDLK_ESCAPE, false);
          keys.keyUp(g, SDLK_ESCAPE);
        }
        tap(1);
        break;
    }
    EXPECT_EQ(coinFile(), "1321");
    g.frame();
    EXPECT_EQ(g.sceneName(), zubly::scenes::kMenu);
    rig.tap("adclose");  // unless the second Back closed the interstitial already
    g.frame();
  }
}

// A chest's coins go into the coin file when it opens and stand on a line
// of their own on the outcome panel, in the stored language; OK then banks
// the panel's amount alone, so the battle adds both, once.
TEST_F(Banking, TheChestsCoinsAreALineOfTheirOwn) {
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    rig.folder.write(zubly::files::kLanguage, language);
    rig.folder.write(zubly::files::kCoins, "1000");
    engine::Object* chest = nullptr;
    engine::Object* shot = nullptr;
    rig.game->scenes().add("chest battle", [&](engine::Game& g) {
      zubly::buildAdService(g);
      hud = zubly::buildBattleHud(g);
      engine::Object& camera = g.create("camera");
      camera.setTag(zubly::tags::kMainCamera);
      camera.add<zubly::ChestTally>().lines = hud.chestlines;
      chest = &zubly::props::makeChest(g, {0, 0});
      shot = &g.create("shot");
      shot->setTag(zubly::tags::kBullet);
    });
    rig.game->loadSceneNow("chest battle");
    rig.game->frame();
    chest->get<zubly::sunduck>()->onTriggerEnter(*shot);
    EXPECT_EQ(coinFile(), "1100") << "paid when it opens";
    label(hud.textwin) = "321";
    hud.win->setActive(true);
    EXPECT_TRUE(rig.shown("chestwin"));
    EXPECT_EQ(rig.textOf("chestwin"), language == std::string("en") ? "+100 from a chest" : "+100 из сундука");
    ASSERT_TRUE(rig.tap("collect"));
    EXPECT_EQ(coinFile(), "1421") << "the panel's 321 and the chest's 100, each once";
    rig.game->frame();
    rig.tap("adclose");
    rig.game->frame();
  }
}
