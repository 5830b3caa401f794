// The ad service on the menu: its log lines and their order, the reward
// dispatch by reason, the single instance, failed loads and the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/ui/widgets.h"
#include "rewards/adcontrol.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/ad_rig.h"
#include "support/file_size_limit.h"

using zubly::Adcontrol;
using zubly::test::AdRig;
using Lines = std::vector<std::string>;

namespace {

struct AdService : ::testing::Test {
  AdRig rig;
  Adcontrol* ads = nullptr;

  // The menu, with its service initialised and both ads loaded.
  void SetUp() override {
    rig.folder.write(zubly::files::kCoins, "1000");
    rig.game->loadSceneNow(zubly::scenes::kMenu);
    rig.seconds(1.1);
    ads = Adcontrol::instance(*rig.game);
    ASSERT_NE(ads, nullptr);
  }
  int preference() const { return rig.game->services().preferences->getInt("coin").value_or(-1); }
  // Shows a video for `reason` and watches it to its end (5 s) or closes it
  // after 2 s; returns the lines written meanwhile.
  Lines watch(const char* reason, bool toTheEnd = true) {
    size_t from = rig.mark();
    ads->comingForRewardVideo = reason;
    ads->ShowRewardBaseVideoAd();
    if (toTheEnd) {
      rig.seconds(5.1);
    } else {
      rig.seconds(2);
      EXPECT_TRUE(rig.tap("adclose"));
      rig.game->frame();
    }
    Lines lines = rig.linesFrom(from);
    rig.seconds(1.1);  // the next video loads
    return lines;
  }
};

const Lines kPaid = {"HandleOnAdOppingRBVA",   "HandleOnAdStartedRBVA", "HandleOnAdCompeletedRBVA",
                     "HandleOnAdRewardedRBVA", "HandleOnAdCloseRBVA",   "restart"};

}  // namespace

TEST_F(AdService, AWholeAdCycleWritesItsLinesInOrder) {
  EXPECT_EQ(rig.linesFrom(0), (Lines{"HandleOnAdLoadedRBVA", "HandleInterstitialLoaded event received"}));

  size_t from = rig.mark();
  ads->ShowInterstitial();
  EXPECT_TRUE(rig.shown("adinterstitial"));
  EXPECT_TRUE(rig.game->sceneHeld());
  rig.seconds(1.1);  // the next interstitial, asked for at the opening, loads meanwhile
  ASSERT_TRUE(rig.tap("adclose"));
  rig.seconds(1.1);
  EXPECT_FALSE(rig.shown("adinterstitial"));
  EXPECT_FALSE(rig.game->sceneHeld());
  EXPECT_EQ(rig.linesFrom(from),
            (Lines{"Inteersitial", "HandleInterstitialOpened event received", "HandleInterstitialLoaded event received",
                   "HandleInterstitialClosed event received", "HandleInterstitialLoaded event received"}));

  // The menu's "watch an ad" control shows the video for coins.
  from = rig.mark();
  ASSERT_TRUE(rig.tap("WatchAd"));
  rig.seconds(2);
  EXPECT_TRUE(rig.shown("adrewarded"));
  EXPECT_EQ(rig.textOf("adcountdown"), "Reward in 3 s");
  rig.seconds(4.2);
  Lines cycle = kPaid;
  cycle.push_back("HandleOnAdLoadedRBVA");
  EXPECT_EQ(rig.linesFrom(from), cycle);
  EXPECT_EQ(rig.textOf("text1"), "1300");
}

// Every event of the rewarded-video object reaches its handler once, with
// its own line, also those the local network never sends (leaving the app).
TEST_F(AdService, EveryRewardedVideoEventWritesItsLine) {
  engine::ads::RewardedVideo& v = rig.network->rewardedVideo();
  size_t from = rig.mark();
  v.loaded.fire();
  v.failedToLoad.fire("offline");
  v.opening.fire();
  v.started.fire();
  v.leftApplication.fire();
  v.completed.fire();
  EXPECT_EQ(rig.linesFrom(from),
            (Lines{"HandleOnAdLoadedRBVA", "HandleOnAdFailedToLoadRBVA", "HandleOnAdOppingRBVA",
                   "HandleOnAdStartedRBVA", "HandleOnAdLeavingApplicationRBVA", "HandleOnAdCompeletedRBVA"}));
}

TEST_F(AdService, ShowingBeforeAnyLoadWritesBothLinesAndShowsNothing) {
  AdRig fresh;
  fresh.game->loadSceneNow(zubly::scenes::kMenu);
  fresh.game->frame();  // initialised, nothing loaded yet
  size_t from = fresh.mark();
  Adcontrol::instance(*fresh.game)->ShowInterstitial();
  EXPECT_EQ(fresh.linesFrom(from), (Lines{"Interstitial is not ready yet", "Inteersitial"}));
  EXPECT_FALSE(fresh.shown("adinterstitial"));
  fresh.seconds(3);
  EXPECT_EQ(fresh.linesFrom(from).size(), 4u) << "only the two loads that were under way answered";
}

// An early close pays nothing and still loads the next video.
TEST_F(AdService, AVideoClosedEarlyPaysNothing) {
  size_t from = rig.mark();
  EXPECT_EQ(watch(zubly::reasons::kCoin, false),
            (Lines{"HandleOnAdOppingRBVA", "HandleOnAdStartedRBVA", "HandleOnAdCloseRBVA"}));
  EXPECT_EQ(preference(), -1);
  EXPECT_EQ(zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kCoins), "1000");
  EXPECT_EQ(rig.textOf("text1"), "1000");
  EXPECT_EQ(rig.linesFrom(from).back(), "HandleOnAdLoadedRBVA");
}

// "Coin" lives in the preference and the "coin" label only; the reason is
// never cleared, so a video shown with no new reason pays it again.
// A "Coin" video watched to its end raises the preference by 300, as ever,
// and pays the same 300 into the coin file: the menu's coin label and the
// rating's coin line show the new balance, and the video's label says what
// was added. A video shown again with no new reason pays again.
TEST_F(AdService, CoinVideosPayTheCoinFileAndRaiseThePreference) {
  const auto coinFile = [this] { return zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kCoins); };
  EXPECT_EQ(rig.textOf("adcoins"), "+300") << "the offer";
  EXPECT_EQ(watch(zubly::reasons::kCoin), kPaid);
  EXPECT_EQ(preference(), 300);
  EXPECT_EQ(coinFile(), "1300");
  EXPECT_EQ(rig.textOf("text1"), "1300");
  EXPECT_EQ(rig.textOf("wini"), "1300");
  EXPECT_EQ(rig.textOf("adcoins"), "+300");
  EXPECT_EQ(watch(zubly::reasons::kCoin), kPaid);
  ads->ShowRewardBaseVideoAd();
  rig.seconds(5.1);
  EXPECT_EQ(preference(), 900);
  EXPECT_EQ(coinFile(), "1900");
  EXPECT_EQ(rig.textOf("text1"), "1900");
}

// At the top of the coin range the file takes what fits and the label says
// so; a coin file that cannot be written keeps its coins, the label says
// nothing was added and the log says why. The preference grows in both.
TEST_F(AdService, ACoinVideoSaysWhatTheCoinFileTook) {
  const auto coinFile = [this] { return zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kCoins); };
  rig.folder.write(zubly::files::kCoins, "2147483547");
  EXPECT_EQ(watch(zubly::reasons::kCoin), kPaid);
  EXPECT_EQ(coinFile(), "2147483647");
  EXPECT_EQ(rig.textOf("adcoins"), "+100");
  EXPECT_EQ(rig.textOf("text1"), "2147483647");

  rig.folder.write(zubly::files::kCoins, "1000");
  ads->comingForRewardVideo = zubly::reasons::kCoin;
  ads->ShowRewardBaseVideoAd();
  rig.seconds(4.5);
  size_t from = rig.mark();
  {
    FileSizeLimit fullDisk(1);
    rig.seconds(1.0);  // the video's end, its close and its pay
  }
  const Lines during = rig.linesFrom(from);
  ASSERT_NE(std::find(during.begin(), during.end(), "restart"), during.end()) << "the video paid meanwhile";
  EXPECT_EQ(coinFile(), "1000");
  EXPECT_EQ(rig.textOf("adcoins"), "+0");
  EXPECT_EQ(rig.textOf("text1"), "2147483647") << "the label keeps what the file held last";
  EXPECT_TRUE(std::any_of(during.begin(), during.end(), [](const std::string& line) {
    return line.rfind("video reward: the coin file cannot be written", 0) == 0;
  }));
}

TEST_F(AdService, GameVideosHideTheShownAdPanelsOnly) {
  ASSERT_TRUE(rig.tap("wardrobebtn"));
  std::vector<engine::Object*> panels{rig.game->findShownByName("adhat")};
  ASSERT_NE(panels[0], nullptr) << "the wardrobe's hat offer";
  for (const char* name : {"adpanel2", "adpanel3", "hiddenpanel"}) {
    engine::Object& o = rig.game->create(name);
    o.setTag(zubly::tags::kAdPanel);
    panels.push_back(&o);
  }
  panels.back()->setActive(false);
  engine::Object& child = rig.game->create("inhidden", panels.back());
  child.setTag(zubly::tags::kAdPanel);
  // The hat offer's own button asks for the video.
  ASSERT_TRUE(rig.tap("adhatbtn"));
  rig.seconds(5.1);
  for (engine::Object* p : panels) EXPECT_FALSE(p->activeSelf()) << p->name();
  EXPECT_TRUE(child.activeSelf()) << "not shown, so not touched";
  EXPECT_EQ(zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kHatAd), "1") << "the hats stay unlocked";
  EXPECT_EQ(zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kCoins), "1000") << "no coins for hats";
}

TEST_F(AdService, OtherReasonsPayNothingAndTheNextVideoStillLoads) {
  for (const char* reason : {"coin", "Game", "", "double"}) {
    SCOPED_TRACE(reason);
    Lines lines = watch(reason);
    EXPECT_EQ(lines, kPaid);
    EXPECT_TRUE(rig.network->rewardedVideo().isLoaded());
    EXPECT_EQ(preference(), -1);
    EXPECT_EQ(zubly::SaveFiles(rig.folder.path()).readFirstLine(zubly::files::kHatAd), "0");
  }
}

// Loading the menu again brings a second service object: it removes its
// behaviour at once; the first keeps its loaded ads and handlers.
TEST_F(AdService, ASecondServiceObjectRemovesItself) {
  rig.game->loadScene(zubly::scenes::kMenu);
  rig.seconds(3);
  EXPECT_EQ(Adcontrol::instance(*rig.game), ads);
  int objects = 0;
  for (engine::Object* o : rig.game->objects())
    if (o->name() == "Adcontrol") {
      ++objects;
      EXPECT_EQ(o->get<Adcontrol>() != nullptr, o == &ads->object());
    }
  EXPECT_EQ(objects, 2);
  EXPECT_EQ(rig.network->rewardedVideo().loaded.subscribers(), 1u) << "initialised once";
  EXPECT_TRUE(rig.network->rewardedVideo().isLoaded());
  EXPECT_EQ(rig.linesFrom(2), Lines{}) << "no new loads";
  EXPECT_EQ(watch(zubly::reasons::kCoin), kPaid);
}

TEST_F(AdService, BackClosesTheInterstitialAndNeverTheGame) {
  engine::PointerRouter pointers;
  engine::KeyRouter keys{zubly::gameControls(), pointers};
  ads->ShowInterstitial();
  keys.keyDown(*rig.game, SDLK_ESCAPE, false);
  keys.keyUp(*rig.game, SDLK_ESCAPE);
  rig.game->frame();
  EXPECT_FALSE(rig.shown("adinterstitial"));
  EXPECT_FALSE(rig.app->quitRequested());
  EXPECT_FALSE(rig.shown("quitpanel")) << "the menu's back button lies under the ad";
  EXPECT_TRUE(rig.game->log().contains("HandleInterstitialClosed event received"));
}

// A first banner request shows one; a second takes the first down before
// making another, so none is left without a handle; a stop removes it.
TEST_F(AdService, BannersComeAndGoOneAtATime) {
  auto banners = [this] {
    int n = 0;
    for (engine::Object* o : rig.game->objects()) n += o->name() == "adbanner" && o->shown() && !o->removed();
    return n;
  };
  size_t from = rig.mark();
  ads->StopBannerAd();
  EXPECT_EQ(rig.linesFrom(from), Lines{"Stopbanner"});
  ads->RequestBanner();
  rig.seconds(1.1);
  EXPECT_EQ(banners(), 1);
  EXPECT_FALSE(rig.game->sceneHeld()) << "a banner leaves the menu playable";
  ads->RequestBanner();
  EXPECT_EQ(banners(), 0);
  rig.seconds(1.1);
  EXPECT_EQ(banners(), 1);
  ads->StopBannerAd();
  EXPECT_EQ(banners(), 0);
  EXPECT_FALSE(ads->bannerShown());
  EXPECT_EQ(rig.linesFrom(from), (Lines{"Stopbanner", "banner", "banner", "Stopbanner"}));
}

// Nothing fills at first: each failed load writes its line with the
// network's message, nothing shows, and each format tries again after 2 s,
// then 4 s, then 8 s, with a line of its own per attempt. Once the network
// fills again the next retry brings both ads back: the menu's video pays.
TEST(AdServiceNoFill, FailedLoadsAreRetriedWithAGrowingWaitUntilTheAdsComeBack) {
  AdRig rig(0.0);
  rig.game->loadSceneNow(zubly::scenes::kMenu);
  rig.seconds(10);  // failures at 1 s, 4 s (retry at 3 s) and 9 s (retry at 8 s)
  const Lines failed = {"HandleOnAdFailedToLoadRBVA",
                        "HandleInterstitialFailedToLoad event received with message: No fill"};
  Lines expected = failed;
  for (const char* wait : {"1 after 2 s", "2 after 4 s"}) {
    expected.push_back(std::string("rewarded video: load retry ") + wait);
    expected.push_back(std::string("interstitial: load retry ") + wait);
    expected.insert(expected.end(), failed.begin(), failed.end());
  }
  EXPECT_EQ(rig.linesFrom(0), expected);

  size_t from = rig.mark();
  ASSERT_TRUE(rig.tap("WatchAd"));
  Adcontrol::instance(*rig.game)->ShowInterstitial();
  rig.game->frame();
  EXPECT_EQ(rig.linesFrom(from), (Lines{"Interstitial is not ready yet", "Inteersitial"}));
  EXPECT_FALSE(rig.game->sceneHeld());
  EXPECT_EQ(rig.textOf("text1"), "1000");

  rig.network->setFill(engine::ads::AdFill::always());
  from = rig.mark();
  rig.seconds(6.8);  // to 17 s: nothing is tried before the 8 s are over
  EXPECT_EQ(rig.linesFrom(from), Lines{});
  rig.seconds(1.3);  // the retry at 17 s, answered at 18 s
  EXPECT_EQ(rig.linesFrom(from), (Lines{"rewarded video: load retry 3 after 8 s", "interstitial: load retry 3 after 8 s",
                                        "HandleOnAdLoadedRBVA", "HandleInterstitialLoaded event received"}));
  ASSERT_TRUE(rig.tap("WatchAd"));
  rig.seconds(5.2);
  EXPECT_EQ(rig.textOf("text1"), "1300");
  Adcontrol::instance(*rig.game)->ShowInterstitial();
  EXPECT_TRUE(rig.shown("adinterstitial"));
}
