#pragma once
// The game's one advertising service. It lives on an object that survives
// every scene load, initialises the ad network once, keeps a rewarded video
// and an interstitial loaded in advance, shows a banner on request, and pays
// a rewarded video by the reason it was shown for. A load that fails is
// tried again after a growing wait (AdLoadRetry), each retry with a log line
// of its own. Every advertising event writes one log line. It talks to the network only through
// engine::ads::AdNetwork, found in the game's services; without one it
// writes its lines and shows nothing.
#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "platform/services/ad_network.h"
#include "rewards/ad_load_retry.h"
#include "rewards/reward_takers.h"

namespace zubly {

class Adcontrol : public engine::Behaviour {
 public:
  // The single live service: the one on a kept object; null before the first
  // service object has been created.
  static Adcontrol* instance(const engine::Game& game);

  // The reason for the video about to be shown ("game", "Coin", "double");
  // set by the caller just before showing, never cleared here.
  std::string comingForRewardVideo;

  // A second service object removes this behaviour at once; the first one
  // becomes the instance and survives scene loads.
  void onCreate() override;
  void onStart() override { Initialization(); }

  void Initialization();
  void LoadRewardBaseVideoAd();
  void ShowRewardBaseVideoAd();
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestBanner();
  void StopBannerAd();

  // Rewarded-video events.
  void HandleOnAdLoadedRBVA();
  void HandleOnAdFailedToLoadRBVA(const std::string& message);
  void HandleOnAdOppingRBVA();
  void HandleOnAdStartedRBVA();
  void HandleOnAdCloseRBVA();
  void HandleOnAdRewardedRBVA(const engine::ads::Reward& reward);
  void HandleOnAdLeavingApplicationRBVA();
  void HandleOnAdCompeletedRBVA();

  // Interstitial events.
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();

  bool bannerShown() const { return currentBanner != nullptr; }

  // A behaviour that pays a reason's reward itself asks for it here; it is
  // paid while its object is shown (the outcome panel's double-coins button
  // for "double").
  void takeReward(std::string reason, engine::ObjectRef taker, std::function<void()> pay) {
    rewardTakers.add(std::move(reason), taker, std::move(pay));
  }

 private:
  engine::ads::AdNetwork* network() const;
  void log(const std::string& line);
  // Scheduled after a failed load: loads again unless another load has been
  // made meanwhile.
  void retryRewardedVideo();
  void retryInterstitial();
  // A handler that runs only while this behaviour lives (for events with
  // and without arguments alike).
  template <class... Args>
  std::function<void(const Args&...)> handler(void (Adcontrol::*method)(const Args&...));

  engine::ads::RewardedVideo* rewardedVideo = nullptr;
  std::shared_ptr<engine::ads::Banner> currentBanner;
  std::shared_ptr<engine::ads::Interstitial> interstitial;
  std::string appId;
  bool isRewardGiven = false;
  AdLoadRetry videoRetry, interstitialRetry;
  RewardTakers rewardTakers;
  std::shared_ptr<Adcontrol*> alive_ = std::make_shared<Adcontrol*>(this);
};

}  // namespace zubly
