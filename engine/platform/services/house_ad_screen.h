#pragma once
// Where the local ad network (local_ad_network.h) puts its house ads. The
// network decides what is on screen and for how long; the screen, supplied
// by the game, decides what a house ad looks like and turns the viewer's
// taps into the calls given with the ad.
#include <functional>
#include <string>

#include "platform/services/ad_network.h"

namespace engine::ads {

enum class AdFormat { Interstitial, RewardedVideo, Banner };

struct HouseAd {
  int id = 0;  // one per showing
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  // Banners only: the strip and where it sits.
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  // Rewarded videos only: seconds until the reward, at the start.
  double seconds = 0;
  // The viewer closes the ad (full-screen formats). Safe to call at any
  // time, also after the ad or the network is gone.
  std::function<void()> close;
};

class HouseAdScreen {
 public:
  virtual ~HouseAdScreen() = default;
  virtual void show(const HouseAd& ad) = 0;
  // A rewarded video's countdown: seconds left until the reward.
  virtual void countdown(int id, double secondsLeft) = 0;
  virtual void hide(int id) = 0;
};

}  // namespace engine::ads
