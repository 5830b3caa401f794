/*
 * Starts the ad network, wires its events to the handler methods, and keeps the next rewarded
 * video and interstitial loading. Initialization has to run before a video can be loaded or shown,
 * since it alone sets rewardedVideo; banners and interstitials look the network up at each
 * request. A failed load goes from its handler through schedule to a retry method, which loads
 * again if its AdLoadRetry says the retry is still due. The rewarded event only sets
 * isRewardGiven; the close event pays by comingForRewardVideo and loads the next video.
 */
#include "rewards/adcontrol.h"

#include "platform/game.h"
#include "rewards/reward_dispatch.h"
#include "state/settings.h"

namespace zubly {

namespace ads = engine::ads;

// A banner spans the screen's width, this high (canvas units), at the bottom.
constexpr float kBannerHeight = 50;

namespace {

// "rewarded video: load retry 3 after 8 s"
std::string retryLine(const char* format, const AdLoadRetry& retry) {
  // `format` is a plain prefix, not a printf format. The cast drops the fraction, so a wait of 8.5
  // reads "8 s".
  return std::string(format) + ": load retry " + std::to_string(retry.attempt()) + " after " +
         std::to_string(static_cast<int>(retry.delay())) + " s";
}

}  // namespace

Adcontrol* Adcontrol::instance(const engine::Game& game) { return game.findKept<Adcontrol>(); }

void Adcontrol::onCreate() {
  // The first service finds nothing kept yet, so `live` is null and it goes on to be kept; a later
  // one finds the first here.
  Adcontrol* live = instance(game());
  if (live && live != this) {
    game().removeBehaviour(*this);
    // Without this return the duplicate's object would be kept across scenes as well.
    return;
  }
  game().keepAcrossScenes(object());
}

ads::AdNetwork* Adcontrol::network() const { return game().services().ads.get(); }

void Adcontrol::log(const std::string& line) { game().log().write(line); }

template <class... Args>
std::function<void(const Args&...)> Adcontrol::handler(void (Adcontrol::*method)(const Args&...)) {
  // Only a weak pointer to the small cell holding `this` is captured. The cell goes with the
  // behaviour, so an event arriving later fails to lock and is dropped instead of calling into a
  // dead object.
  std::weak_ptr<Adcontrol*> alive = alive_;
  return [alive, method](const Args&... args) {
    if (auto self = alive.lock()) ((*self)->*method)(args...);
  };
}

void Adcontrol::Initialization() {
  appId = settings::kAdAppId;
  ads::AdNetwork* net = network();
  // With no network rewardedVideo stays null, which turns the video's load and show into no-ops.
  if (!net) return;
  net->initialize(appId);
  rewardedVideo = &net->rewardedVideo();
  // Subscribed before the first load, so that its result cannot be missed. Later loads reuse this
  // same video object and need no new subscriptions.
  rewardedVideo->loaded.subscribe(handler(&Adcontrol::HandleOnAdLoadedRBVA));
  rewardedVideo->failedToLoad.subscribe(handler(&Adcontrol::HandleOnAdFailedToLoadRBVA));
  rewardedVideo->opening.subscribe(handler(&Adcontrol::HandleOnAdOppingRBVA));
  rewardedVideo->started.subscribe(handler(&Adcontrol::HandleOnAdStartedRBVA));
  rewardedVideo->closed.subscribe(handler(&Adcontrol::HandleOnAdCloseRBVA));
  rewardedVideo->rewarded.subscribe(handler(&Adcontrol::HandleOnAdRewardedRBVA));
  rewardedVideo->leftApplication.subscribe(handler(&Adcontrol::HandleOnAdLeavingApplicationRBVA));
  rewardedVideo->completed.subscribe(handler(&Adcontrol::HandleOnAdCompeletedRBVA));
  LoadRewardBaseVideoAd();
  RequestInterstitial();
}

void Adcontrol::LoadRewardBaseVideoAd() {
  if (!rewardedVideo) return;
  // Told before load(), so that a retry still waiting from an earlier failure gives way to this
  // load.
  videoRetry.loadStarted();
  rewardedVideo->load(ads::AdRequest{}, settings::kRewardedVideoUnit);
}

void Adcontrol::ShowRewardBaseVideoAd() {
  if (rewardedVideo) rewardedVideo->show();
}

void Adcontrol::RequestInterstitial() {
  ads::AdNetwork* net = network();
  if (!net) return;
  if (interstitial) interstitial->destroy();
  interstitialRetry.loadStarted();
  interstitial = net->createInterstitial(settings::kInterstitialUnit);
  // Every interstitial is a new object with its own events, so the handlers are subscribed afresh
  // each time, and ahead of load().
  interstitial->loaded.subscribe(handler(&Adcontrol::HandleInterstitialLoaded));
  interstitial->failedToLoad.subscribe(handler(&Adcontrol::HandleInterstitialFailedToLoad));
  interstitial->opened.subscribe(handler(&Adcontrol::HandleInterstitialOpened));
  interstitial->closed.subscribe(handler(&Adcontrol::HandleInterstitialClosed));
  interstitial->leftApplication.subscribe(handler(&Adcontrol::HandleInterstitialLeftApplication));
  interstitial->load(ads::AdRequest{});
}

void Adcontrol::ShowInterstitial() {
  // A request made too early is not remembered: nothing is shown once the load finishes, and the
  // caller has to ask again.
  if (interstitial && interstitial->isLoaded())
    interstitial->show();
  else
    log("Interstitial is not ready yet");
  log("Inteersitial");
}

// A banner still on screen is taken down first: replacing the handle alone
// would leave it there for good, with nothing left to remove it.
void Adcontrol::RequestBanner() {
  if (currentBanner) currentBanner->destroy();
  currentBanner.reset();
  // Without a network the handle stays null and bannerShown() is false. With one, bannerShown() is
  // true from the request on, whether or not the load has succeeded.
  if (ads::AdNetwork* net = network()) {
    currentBanner = net->createBanner(settings::kBannerUnit, ads::AdSize{ads::AdSize::kFullWidth, kBannerHeight},
                                      ads::AdPosition::Bottom);
    currentBanner->load(ads::AdRequest{});
  }
  log("banner");
}

void Adcontrol::StopBannerAd() {
  if (currentBanner) currentBanner->destroy();
  currentBanner.reset();
  log("Stopbanner");
}

// Rewarded video ---------------------------------------------------------------

void Adcontrol::HandleOnAdLoadedRBVA() {
  log("HandleOnAdLoadedRBVA");
  videoRetry.filled();
}

void Adcontrol::HandleOnAdFailedToLoadRBVA(const std::string&) {
  log("HandleOnAdFailedToLoadRBVA");
  // failed() returns the wait that schedule uses. It is given the game's time, the same clock
  // retryRewardedVideo later passes to due().
  schedule(&Adcontrol::retryRewardedVideo, videoRetry.failed(game().time()));
}

void Adcontrol::retryRewardedVideo() {
  if (!videoRetry.due(game().time())) return;
  // Written before the load, because loading calls loadStarted() on the same videoRetry whose
  // attempt and delay the line reads.
  log(retryLine("rewarded video", videoRetry));
  LoadRewardBaseVideoAd();
}
void Adcontrol::HandleOnAdOppingRBVA() { log("HandleOnAdOppingRBVA"); }
void Adcontrol::HandleOnAdStartedRBVA() { log("HandleOnAdStartedRBVA"); }

// The reward is paid by the reason last set; a video closed before the
// rewarded event pays nothing. The next video loads in every case.
void Adcontrol::HandleOnAdCloseRBVA() {
  log("HandleOnAdCloseRBVA");
  if (isRewardGiven) {
    log("restart");
    // Cleared before paying, so that one rewarded event pays at most once.
    isRewardGiven = false;
    payReward(game(), comingForRewardVideo, rewardTakers);
  }
  LoadRewardBaseVideoAd();
}

void Adcontrol::HandleOnAdRewardedRBVA(const engine::ads::Reward&) {
  log("HandleOnAdRewardedRBVA");
  // The network's own reward amount is ignored: what is paid depends on the reason alone, and only
  // when the video closes.
  isRewardGiven = true;
}

void Adcontrol::HandleOnAdLeavingApplicationRBVA() { log("HandleOnAdLeavingApplicationRBVA"); }
void Adcontrol::HandleOnAdCompeletedRBVA() { log("HandleOnAdCompeletedRBVA"); }

// Interstitial ------------------------------------------------------------------

void Adcontrol::HandleInterstitialLoaded() {
  log("HandleInterstitialLoaded event received");
  interstitialRetry.filled();
}

void Adcontrol::HandleInterstitialFailedToLoad(const std::string& message) {
  log("HandleInterstitialFailedToLoad event received with message: " + message);
  schedule(&Adcontrol::retryInterstitial, interstitialRetry.failed(game().time()));
}

void Adcontrol::retryInterstitial() {
  if (!interstitialRetry.due(game().time())) return;
  log(retryLine("interstitial", interstitialRetry));
  RequestInterstitial();
}

void Adcontrol::HandleInterstitialOpened() {
  log("HandleInterstitialOpened event received");
  RequestInterstitial();
}

void Adcontrol::HandleInterstitialClosed() {
  log("HandleInterstitialClosed event received");
  RequestInterstitial();
}

void Adcontrol::HandleInterstitialLeftApplication() { log("HandleInterstitialLeftApplication event received"); }

}  // namespace zubly
