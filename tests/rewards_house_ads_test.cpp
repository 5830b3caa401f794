// The house ads as a player sees them: drawn over everything, the banner
// across the bottom of any screen, the texts in the stored language.
#include <gtest/gtest.h>

#include <string>

#include "render_test_support.h"
#include "rewards/adcontrol.h"
#include "scenes/prefabs/house_ad_prefab.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/ad_rig.h"

using render_test::Target;
using zubly::test::AdRig;

namespace {

// Rows [y0, y1) of two drawings: how many pixels differ.
int changedIn(Target& a, const std::vector<render_test::Rgb>& before, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < a.width(); x += 4) n += !render_test::near(a.pixel(x, y), before[y * a.width() + x], 6);
  return n;
}

std::vector<render_test::Rgb> grab(Target& t) {
  std::vector<render_test::Rgb> px(static_cast<size_t>(t.width()) * t.height());
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); x += 4) px[y * t.width() + x] = t.pixel(x, y);
  return px;
}

}  // namespace

// 50 canvas units high across the whole width, on a 16:9 and a 21:9 screen;
// nothing above it changes.
TEST(HouseAds, TheBannerSpansTheBottomOfAnyScreen) {
  for (int width : {1280, 1680}) {
    SCOPED_TRACE(width);
    AdRig rig;
    rig.game->loadSceneNow(zubly::scenes::kMenu);
    rig.seconds(1.1);
    Target target(width, 720);
    ASSERT_TRUE(target.ok());
    target.draw(*rig.game);
    auto before = grab(target);
    zubly::Adcontrol::instance(*rig.game)->RequestBanner();
    rig.seconds(1.1);
    target.draw(*rig.game);
    const int perRow = width / 4;
    EXPECT_GT(changedIn(target, before, 672, 720), perRow * 48 * 8 / 10) << "the strip covers the bottom 50 units";
    EXPECT_EQ(changedIn(target, before, 0, 668), 0) << "and nothing else";
  }
}

// A full-screen ad covers the whole screen, the menu's buttons included.
TEST(HouseAds, AnInterstitialDrawsOverEverything) {
  AdRig rig;
  rig.game->loadSceneNow(zubly::scenes::kMenu);
  rig.seconds(1.1);
  Target target(1280, 720);
  target.draw(*rig.game);
  auto before = grab(target);
  zubly::Adcontrol::instance(*rig.game)->ShowInterstitial();
  target.draw(*rig.game);
  int changed = changedIn(target, before, 0, 720);
  EXPECT_GT(changed, 320 * 720 * 9 / 10);
}

// Texts follow the stored language; full-screen posters alternate between
// the arenas and the lucky spin.
TEST(HouseAds, TextsInTheStoredLanguageAndPostersTakeTurns) {
  struct Case {
    const char* language;
    const char* badge;
    const char* firstTitle;
    const char* secondTitle;
    const char* countdown;
  };
  for (const Case& c : {Case{"en", "Ad", "New arenas are waiting", "Spin the lucky wheel!", "Reward in 5 s"},
                        Case{"ru", "Реклама", "Тебя ждут новые арены", "Крути колесо удачи!", "Награда через 5 с"},
                        Case{"de", "Ad", "New arenas are waiting", "Spin the lucky wheel!", "Reward in 5 s"}}) {
    SCOPED_TRACE(c.language);
    AdRig rig;
    rig.folder.write(zubly::files::kLanguage, c.language);
    rig.game->loadSceneNow(zubly::scenes::kMenu);
    rig.seconds(1.1);
    auto* ads = zubly::Adcontrol::instance(*rig.game);
    ads->ShowInterstitial();
    EXPECT_EQ(rig.textOf("adbadgetext"), c.badge);
    EXPECT_EQ(rig.textOf("adtitle"), c.firstTitle);
    ASSERT_TRUE(rig.tap("adclose"));
    rig.game->frame();
    ads->ShowRewardBaseVideoAd();
    EXPECT_EQ(rig.textOf("adtitle"), c.secondTitle);
    EXPECT_EQ(rig.textOf("adcountdown"), c.countdown);
  }
}

TEST(HouseAds, TheCountdownRoundsUpToWholeSeconds) {
  EXPECT_EQ(zubly::countdownCaption(false, 4.99), "Reward in 5 s");
  EXPECT_EQ(zubly::countdownCaption(false, 4.0), "Reward in 4 s");
  EXPECT_EQ(zubly::countdownCaption(false, 0.01), "Reward in 1 s");
  EXPECT_EQ(zubly::countdownCaption(true, -1), "Награда через 0 с");
}
