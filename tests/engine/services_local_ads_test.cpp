// The local ad network: loads and their answers, house ads on the screen,
// the video's countdown and reward, and the events in their order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/services/local_ad_network.h"

using namespace engine::ads;

namespace {

// Records what the network puts on screen.
struct FakeScreen : HouseAdScreen {
  std::vector<HouseAd> shown;
  std::vector<int> hidden;
  std::vector<double> countdowns;
  void show(const HouseAd& ad) override { shown.push_back(ad); }
  void countdown(int, double secondsLeft) override { countdowns.push_back(secondsLeft); }
  void hide(int id) override { hidden.push_back(id); }
  bool isUp(int id) const {
    bool up = false;
    for (const HouseAd& a : shown) up = up || a.id == id;
    for (int h : hidden) up = up && h != id;
    return up;
  }
};

struct LocalAds : ::testing::Test {
  std::shared_ptr<engine::EventQueue> queue = std::make_shared<engine::EventQueue>();
  std::shared_ptr<LocalAdNetwork> network;
  std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
  std::unique_ptr<engine::Game> game;
  std::vector<std::string> events;

  void make(AdFill fill, bool initialise = true) {
    network = std::make_shared<LocalAdNetwork>(LocalAdDef{.fill = fill, .loadSeconds = 1.0, .videoSeconds = 5.0}, queue);
    network->setScreen(screen);
    engine::Services s;
    s.events = queue;
    s.ads = network;
    game = std::make_unique<engine::Game>(s);
    game->log().setEcho(false);
    if (initialise) network->initialize("app-test");
  }
  void seconds(double s) { game->frames(static_cast<int>(s * 60 + 0.5)); }
  std::function<void()> note(const std::string& what) {
    return [this, what] { events.push_back(what); };
  }
  std::shared_ptr<Interstitial> interstitial(const std::string& unit = "unit-i") {
    auto ad = network->createInterstitial(unit);
    ad->loaded.subscribe(note("loaded"));
    ad->failedToLoad.subscribe([this](const std::string& m) { events.push_back("failed: " + m); });
    ad->opened.subscribe(note("opened"));
    ad->closed.subscribe(note("closed"));
    return ad;
  }
  RewardedVideo& video() {
    RewardedVideo& v = network->rewardedVideo();
    v.loaded.subscribe(note("loaded"));
    v.failedToLoad.subscribe([this](const std::string& m) { events.push_back("failed: " + m); });
    v.opening.subscribe(note("opening"));
    v.started.subscribe(note("started"));
    v.completed.subscribe(note("completed"));
    v.rewarded.subscribe([this](const Reward&) { events.push_back("rewarded"); });
    v.closed.subscribe(note("closed"));
    return v;
  }
};

using Events = std::vector<std::string>;

}  // namespace

// A load answers after the delay, on the game's frame, never inside the call;
// a shown interstitial is on screen until the viewer closes it.
TEST_F(LocalAds, InterstitialLoadsShowsAndCloses) {
  make(AdFill::always());
  auto ad = interstitial();
  ad->load(AdRequest{});
  seconds(0.9);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->isLoaded());
  seconds(0.2);
  EXPECT_EQ(events, Events{"loaded"});
  ASSERT_TRUE(ad->isLoaded());

  ad->show();
  EXPECT_EQ(events, Events{"loaded"}) << "events wait for the frame";
  ASSERT_EQ(screen->shown.size(), 1u);
  const HouseAd shown = screen->shown[0];
  EXPECT_EQ(shown.format, AdFormat::Interstitial);
  EXPECT_EQ(shown.adUnitId, "unit-i");
  EXPECT_TRUE(network->showingFullScreen());
  EXPECT_FALSE(ad->isLoaded()) << "a shown ad is used up";
  seconds(30);
  EXPECT_TRUE(screen->isUp(shown.id)) << "it waits for the viewer";
  shown.close();
  shown.close();  // a second tap changes nothing
  game->frame();
  EXPECT_EQ(events, (Events{"loaded", "opened", "closed"}));
  EXPECT_FALSE(screen->isUp(shown.id));
  EXPECT_FALSE(network->showingFullScreen());
  ad->show();
  EXPECT_EQ(screen->shown.size(), 1u) << "nothing is loaded any more";
}

// Loads that cannot fill say why; showing what is not loaded does nothing.
TEST_F(LocalAds, FailedLoadsReportTheirMessage) {
  struct Case {
    AdFill fill;
    bool initialise;
    std::string unit;
    std::string message;
  };
  for (const Case& c : {Case{AdFill::never(), true, "unit-i", "No fill"},
                        Case{AdFill::always(), false, "unit-i", "The ad network is not initialised"},
                        Case{AdFill::always(), true, "", "No ad unit identifier"}}) {
    SCOPED_TRACE(c.message);
    events.clear();
    screen = std::make_shared<FakeScreen>();
    make(c.fill, c.initialise);
    auto ad = interstitial(c.unit);
    ad->load(AdRequest{});
    seconds(2);
    EXPECT_EQ(events, Events{"failed: " + c.message});
    ad->show();
    game->frame();
    EXPECT_TRUE(screen->shown.empty());
  }
}

TEST_F(LocalAds, AFillRateFillsThatShareOfLoads) {
  make(AdFill{0.3});
  int filled = 0;
  auto ad = network->createInterstitial("unit-i");
  ad->loaded.subscribe([&] { ++filled; });
  for (int i = 0; i < 400; ++i) {
    ad->load(AdRequest{});
    seconds(1);
  }
  EXPECT_GT(filled, 90);
  EXPECT_LT(filled, 150);
}

// Run to its end a video counts down on screen, then pays: completed,
// rewarded, closed. Closed early it reports only the close.
TEST_F(LocalAds, RewardedVideoPaysOnlyWhenItRunsOut) {
  make(AdFill::always());
  RewardedVideo& v = video();
  EXPECT_EQ(&v, &network->rewardedVideo()) << "one object for the app";
  v.load(AdRequest{}, "unit-v");
  seconds(1.1);
  v.show();
  ASSERT_EQ(screen->shown.size(), 1u);
  EXPECT_EQ(screen->shown[0].format, AdFormat::RewardedVideo);
  EXPECT_DOUBLE_EQ(screen->shown[0].seconds, 5.0);
  seconds(4.5);
  EXPECT_EQ(events, (Events{"loaded", "opening", "started"}));
  ASSERT_FALSE(screen->countdowns.empty());
  EXPECT_NEAR(screen->countdowns.back(), 0.5, 0.02);
  seconds(0.6);
  EXPECT_EQ(events, (Events{"loaded", "opening", "started", "completed", "rewarded", "closed"}));
  EXPECT_FALSE(screen->isUp(screen->shown[0].id));

  events.clear();
  v.load(AdRequest{}, "unit-v");
  seconds(1.1);
  v.show();
  seconds(2);
  screen->shown.back().close();
  seconds(5);
  EXPECT_EQ(events, (Events{"loaded", "opening", "started", "closed"}));
}

// Destroyed while shown, an interstitial stays until closed and still reports
// the close, even once the game has let go of it; one destroyed while loading
// reports nothing. A second full-screen ad waits its turn.
TEST_F(LocalAds, DestroyingLetsAShownAdFinishAndSilencesALoadingOne) {
  make(AdFill::always());
  auto first = interstitial();
  auto second = interstitial();
  first->load(AdRequest{});
  second->load(AdRequest{});
  seconds(1.1);
  first->show();
  second->show();
  EXPECT_EQ(screen->shown.size(), 1u) << "one full-screen ad at a time";
  EXPECT_TRUE(second->isLoaded());
  first->destroy();
  first.reset();
  second->destroy();
  seconds(1);
  ASSERT_TRUE(screen->isUp(screen->shown[0].id));
  screen->shown[0].close();
  game->frame();
  EXPECT_EQ(events, (Events{"loaded", "loaded", "opened", "closed"}));

  events.clear();
  auto third = interstitial();
  third->load(AdRequest{});
  seconds(0.5);
  third->destroy();
  seconds(2);
  third->show();
  EXPECT_TRUE(events.empty());
}

// A filled banner shows itself as asked and goes when destroyed; an unfilled
// one never shows.
TEST_F(LocalAds, BannersShowWhenFilledAndGoWhenDestroyed) {
  make(AdFill::always());
  auto banner = network->createBanner("unit-b", AdSize{AdSize::kFullWidth, 50}, AdPosition::Bottom);
  banner->loaded.subscribe(note("loaded"));
  banner->load(AdRequest{});
  seconds(1.1);
  ASSERT_EQ(screen->shown.size(), 1u);
  EXPECT_EQ(screen->shown[0].format, AdFormat::Banner);
  EXPECT_EQ(screen->shown[0].size.width, AdSize::kFullWidth);
  EXPECT_EQ(screen->shown[0].size.height, 50);
  EXPECT_EQ(screen->shown[0].position, AdPosition::Bottom);
  EXPECT_FALSE(network->showingFullScreen()) << "a banner leaves the scene playable";
  EXPECT_EQ(events, Events{"loaded"});
  banner->destroy();
  EXPECT_FALSE(screen->isUp(screen->shown[0].id));

  screen = std::make_shared<FakeScreen>();
  make(AdFill::never());
  auto empty = network->createBanner("unit-b", AdSize{}, AdPosition::Bottom);
  empty->load(AdRequest{});
  seconds(2);
  EXPECT_TRUE(screen->shown.empty());
}
