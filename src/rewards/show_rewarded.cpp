/*
 * Stores the reason before starting the video, so the service already holds it by then.
 */
#include "rewards/show_rewarded.h"

#include "rewards/adcontrol.h"

namespace zubly {

void showRewardedVideo(engine::Game& game, const std::string& reason) {
  Adcontrol* ads = Adcontrol::instance(game);
  if (!ads) return;
  ads->comingForRewardVideo = reason;
  ads->ShowRewardBaseVideoAd();
}

}  // namespace zubly
