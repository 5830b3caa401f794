/*
 * Both calls only forward to shared helpers; openWebPage's result is dropped, so a refused address
 * passes silently.
 */
#include "ui/facebook.h"

#include "rewards/show_rewarded.h"
#include "state/settings.h"
#include "state/vocabulary.h"
#include "ui/openurl.h"

namespace zubly {

void Facebook::Facebookopen() { openWebPage(game(), settings::kSocialPage); }

void Facebook::ShowRewarVideo() { showRewardedVideo(game(), reasons::kCoin); }

}  // namespace zubly
