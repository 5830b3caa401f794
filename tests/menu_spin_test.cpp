// The lucky spin on the real "Scene1" with the ad service: the wheel turns
// while its flag is shown, a stop takes effect half a second later, the
// pointer's trigger meets the sector under it in the physics step and pays
// that sector's prize, and the banner lives from the opening to the stop or
// the panel's closing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/controls.h"
#include "menu/spin/finalfort.h"
#include "menu/spin/stopfort.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "rewards/adcontrol.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/ad_rig.h"
#include "support/clips.h"

using zubly::Adcontrol;
using zubly::test::AdRig;

namespace {

const char* const kPrizes[] = {"20", "50", "80", "110", "140", "170", "200", "250"};

struct LuckySpin : ::testing::Test {
  AdRig rig;

  // The menu with 1000 coins, its ads loaded, the spin panel opened from
  // the menu's spin button.
  void SetUp() override {
    rig.folder.write(zubly::files::kCoins, "1000");
    rig.folder.write(zubly::files::kLanguage, "en");
    rig.game->clips().add(zubly::test::makeClip("click", 0.05));
    rig.game->loadSceneNow(zubly::scenes::kMenu);
    rig.seconds(1.1);
    ASSERT_TRUE(rig.tap("spin"));
    rig.seconds(1.1);  // the banner loads
  }

  engine::Object& object(const std::string& name) const {
    for (engine::Object* o : rig.game->objects())
      if (o->name() == name && !o->removed()) return *o;
    ADD_FAILURE() << "no object named " << name;
    throw std::runtime_error("no object named " + name);
  }
  float wheelAngle() const { return object("wheel").rotation().z; }
  std::string saved(const char* file) const {
    std::ifstream in(rig.folder.path() + file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string coinFile() const { return saved(zubly::files::kCoins); }
  bool banner() const { return Adcontrol::instance(*rig.game)->bannerShown(); }
  int clicks() const { return rig.audio->count("click"); }

  // The prize whose label stands nearest the pointer: read from where the
  // scene has put the labels, not from any table of the code.
  std::string prizeUnderPointer() const {
    const engine::Vec3 tip = object("arrow").position();
    std::string best;
    float nearest = std::numeric_limits<float>::max();
    for (const char* prize : kPrizes) {
      const engine::Vec3 at = object(std::string("label") + prize).position();
      const float d = std::hypot(at.x - tip.x, at.y - tip.y);
      if (d < nearest) nearest = d, best = prize;
    }
    return best;
  }

  // Turns the wheel for `frames` frames, presses stop and waits until the
  // result panel is up; returns the prize under the pointer.
  std::string spin(int frames) {
    const float from = wheelAngle();
    EXPECT_TRUE(rig.tap("btnplay"));
    rig.game->frames(frames);
    EXPECT_FLOAT_EQ(wheelAngle(), std::fmod(from + 16.0f * static_cast<float>(frames), 360.0f))
        << "on from the angle where it stood";
    EXPECT_TRUE(rig.tap("btnstop"));
    rig.seconds(0.5 + 1.1 + 0.1);
    EXPECT_TRUE(rig.shown("success"));
    return prizeUnderPointer();
  }
  // The wheel put at an angle and the pointer shown over it, as a stop
  // leaves them; a tenth of a second holds physics steps that report the
  // contact.
  void pointAt(float degrees) {
    object("arrow").setActive(false);
    object("wheel").setRotation({0, 0, degrees});
    rig.seconds(0.1);
    object("arrow").setActive(true);
    rig.seconds(0.1);
  }
  // A label's text, shown or not.
  std::string text(const std::string& name) const { return object(name).get<engine::TextLabel>()->text; }
};

}  // namespace

// Play gives way to stop, the flag turns the wheel 16 degrees a frame; the
// stop button goes at once, but the wheel turns on for 0.5 s before the
// pointer is shown; 1.1 s after that the result panel.
TEST_F(LuckySpin, TheWheelTurnsUntilHalfASecondAfterTheStop) {
  EXPECT_TRUE(banner()) << "the banner comes with the panel";
  EXPECT_FALSE(rig.shown("arrow"));
  ASSERT_TRUE(rig.tap("btnplay"));
  EXPECT_FALSE(rig.shown("btnplay"));
  EXPECT_TRUE(rig.shown("btnstop"));
  EXPECT_EQ(rig.textOf("firsttextfortune"), "Stop spinning and take the coins");
  const float start = wheelAngle();
  rig.game->frames(10);
  EXPECT_FLOAT_EQ(std::fmod(wheelAngle() - start + 720, 360), 160);

  ASSERT_TRUE(rig.tap("btnstop"));
  EXPECT_FALSE(rig.shown("btnstop"));
  const float atStop = wheelAngle();
  rig.seconds(0.45);
  EXPECT_NE(wheelAngle(), atStop) << "still turning";
  EXPECT_FALSE(rig.shown("arrow"));
  EXPECT_TRUE(banner());
  rig.seconds(0.1);
  EXPECT_TRUE(rig.shown("arrow"));
  EXPECT_FALSE(banner()) << "the stop takes the banner down";
  const float stopped = wheelAngle();
  rig.seconds(1.0);
  EXPECT_FALSE(rig.shown("success"));
  EXPECT_EQ(wheelAngle(), stopped);
  rig.seconds(0.1);
  EXPECT_TRUE(rig.shown("success"));
  EXPECT_EQ(text("spintext2"), prizeUnderPointer());
}

// Each sector under the pointer pays its own prize onto the coin file and
// both labels, and the rating is redrawn with the new balance.
TEST_F(LuckySpin, TheSectorUnderThePointerPaysItsPrize) {
  struct Case {
    float degrees;  // the wheel turned counter-clockwise
    const char* prize;
  };
  // The wheel's sectors clockwise from the top, by its art: turning the
  // wheel 45 degrees brings the next one under the pointer.
  const Case cases[] = {{0, "20"},    {45, "140"},  {90, "50"},   {135, "170"}, {180, "80"},
                        {225, "200"}, {270, "110"}, {315, "250"}, {-45, "250"}, {330, "250"}};
  int32_t balance = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    pointAt(c.degrees);
    EXPECT_EQ(prizeUnderPointer(), c.prize) << "the label stands on its own sector";
    balance += std::stoi(c.prize);
    EXPECT_EQ(coinFile(), std::to_string(balance));
    EXPECT_EQ(rig.textOf("text1"), std::to_string(balance));
    EXPECT_EQ(rig.textOf("spincoins"), std::to_string(balance));
    EXPECT_EQ(text("spintext2"), c.prize);
  }
}

// The rating's coin line ("wini") is drawn by the rating refresh alone; the
// place itself reads "???" here, as the ad rig is offline.
TEST_F(LuckySpin, AThousandAndTheTopPrizeMake1250AndRedrawTheRating) {
  ASSERT_EQ(rig.textOf("wini"), "1000");
  pointAt(315);
  EXPECT_EQ(coinFile(), "1250");
  EXPECT_EQ(rig.textOf("text1"), "1250");
  EXPECT_EQ(text("spintext2"), "250");
  EXPECT_EQ(rig.textOf("wini"), "1250");
}

// The coin file stops at the largest number instead of wrapping.
TEST_F(LuckySpin, APrizeNearTheTopOfTheCoinFileSaturates) {
  rig.folder.write(zubly::files::kCoins, "2147483600");
  pointAt(315);
  EXPECT_EQ(coinFile(), "2147483647");
  EXPECT_EQ(rig.textOf("text1"), "2147483647");
}

// A pointer on the border of two sectors meets both and pays both, each by
// its own read-add-write; the prize label keeps the second.
TEST_F(LuckySpin, APointerOnABorderPaysBothSectors) {
  pointAt(22.5f);  // between "20" and "140"
  EXPECT_EQ(coinFile(), "1160");
  EXPECT_EQ(rig.textOf("text1"), "1160");
  const std::string last = text("spintext2");
  EXPECT_TRUE(last == "20" || last == "140") << last;
}

// A stop whose half second runs out while the last result is not yet shown
// changes nothing but the banner: no click, the flag and pointer as they
// were, no second prize.
TEST_F(LuckySpin, AStopBeforeTheResultPanelOnlyStopsTheBanner) {
  ASSERT_TRUE(rig.tap("btnplay"));
  rig.game->frames(20);
  ASSERT_TRUE(rig.tap("btnstop"));
  rig.seconds(0.55);
  ASSERT_TRUE(rig.shown("arrow"));
  ASSERT_FALSE(rig.shown("success"));
  const std::string paid = coinFile();
  const int clicked = clicks();

  // A banner up again, and the flag shown as a turning wheel has it; the
  // call runs before any frame could turn the wheel.
  Adcontrol::instance(*rig.game)->RequestBanner();
  rig.seconds(1.0);
  ASSERT_TRUE(banner());
  object("flag").setActive(true);
  object("btnstop").get<zubly::stopfort>()->after3second();
  EXPECT_FALSE(banner());
  EXPECT_TRUE(object("flag").activeSelf()) << "the flag is left alone";
  EXPECT_TRUE(rig.shown("arrow"));
  EXPECT_EQ(clicks(), clicked);
  object("flag").setActive(false);
  rig.seconds(0.2);
  EXPECT_EQ(coinFile(), paid) << "no second prize";
  EXPECT_TRUE(rig.shown("success")) << "the first stop's result still comes";
}

// Finish, play, stop, finish, ...: each spin pays once, the wheel goes on
// from where it stood, and finishing brings the play button back with its
// own instruction and no banner.
TEST_F(LuckySpin, SpinsInARowEachPayOnceAndGoOnFromTheLastAngle) {
  int32_t balance = 1000;
  float last = wheelAngle();
  for (int frames : {7, 23, 40, 3}) {
    SCOPED_TRACE(frames);
    const std::string prize = spin(frames);
    balance += std::stoi(prize);
    EXPECT_EQ(coinFile(), std::to_string(balance)) << "paid once";
    EXPECT_EQ(text("spintext2"), prize);
    last = wheelAngle();
    ASSERT_TRUE(rig.tap("successok"));
    EXPECT_FALSE(rig.shown("success"));
    EXPECT_FALSE(rig.shown("arrow"));
    EXPECT_TRUE(rig.shown("btnplay"));
    EXPECT_TRUE(rig.shown("Fortune")) << "the panel stays for the next spin";
    EXPECT_EQ(rig.textOf("firsttextfortune"), "Come on, take as many coins as you can");
    EXPECT_FALSE(banner());
    rig.seconds(0.5);
    EXPECT_EQ(wheelAngle(), last) << "the wheel waits for play";
  }
}

// The panel closed without a spin, by its ✕ or by the back key, takes the
// banner with it and writes the stop's line; the menu and the battle after
// it have none, and a banner left up by any other way goes when a battle
// scene is built.
TEST_F(LuckySpin, ClosingThePanelAnyWayTakesTheBannerAlong) {
  const auto closeBy = [this](bool backKey) {
    if (backKey) {
      engine::PointerRouter pointers;
      engine::KeyRouter keys{zubly::gameControls(), pointers};
      keys.keyDown(*rig.game, SDLK_ESCAPE, false);
      keys.keyUp(*rig.game, SDLK_ESCAPE);
    } else {
      EXPECT_TRUE(rig.tap("closespin"));
    }
    rig.game->frame();
  };
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    if (!rig.shown("Fortune")) {
      ASSERT_TRUE(rig.tap("spin"));
      rig.seconds(1.1);
    }
    ASSERT_TRUE(banner());
    ASSERT_TRUE(rig.shown("adbanner"));
    const size_t from = rig.mark();
    closeBy(backKey);
    EXPECT_FALSE(rig.shown("Fortune"));
    EXPECT_FALSE(banner());
    EXPECT_FALSE(rig.shown("adbanner"));
    EXPECT_EQ(rig.linesFrom(from), std::vector<std::string>{"Stopbanner"});
    rig.seconds(1.1);
    EXPECT_FALSE(rig.shown("adbanner")) << "nothing comes back over the menu";
  }

  // Straight from the menu into a battle with a banner asked for.
  Adcontrol::instance(*rig.game)->RequestBanner();
  rig.seconds(1.1);
  ASSERT_TRUE(rig.shown("adbanner"));
  rig.game->loadSceneNow(zubly::scenes::kMaps[0]);
  rig.seconds(1.1);
  EXPECT_FALSE(banner());
  EXPECT_FALSE(rig.shown("adbanner")) << "a battle's control buttons are never covered";
}

TEST_F(LuckySpin, RewardCoinBeforeAnyPrizeShows300AndLeavesTheFile) {
  auto& pointer = *object("arrow").get<zubly::finalfort>();
  const size_t from = rig.mark();
  pointer.RewardCoin();
  EXPECT_EQ(rig.textOf("text1"), "300");
  EXPECT_EQ(rig.linesFrom(from), std::vector<std::string>{"Coin Value300"});
  EXPECT_EQ(coinFile(), "1000");
  pointer.HideAdPanel();
  EXPECT_FALSE(object("adhat").activeSelf());
}

// Russian instructions on play and finish; another language code leaves
// the label as it stood.
TEST_F(LuckySpin, TheInstructionFollowsTheStoredLanguage) {
  struct Case {
    const char* code;
    const char *onPlay, *onFinish;  // null: the label keeps its text
  };
  const Case cases[] = {{"ru", "Остановите вращение и забери свой приз", "Ну же, забери как можно больше монет"},
                        {"de", nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    rig.folder.write(zubly::files::kLanguage, c.code);
    const std::string before = rig.textOf("firsttextfortune");
    ASSERT_TRUE(rig.tap("btnplay"));
    EXPECT_EQ(rig.textOf("firsttextfortune"), c.onPlay ? c.onPlay : before);
    ASSERT_TRUE(rig.tap("btnstop"));
    rig.seconds(1.7);
    ASSERT_TRUE(rig.tap("successok"));
    EXPECT_EQ(rig.textOf("firsttextfortune"), c.onFinish ? c.onFinish : before);
  }
}
