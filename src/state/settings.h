#pragma once
// Settings fixed when the game is built. There are no configuration files:
// a value here changes only with a new build.
#include <cstdint>

namespace zubly::settings {

// The makers' social-network page, opened by the menu's social button.
inline constexpr const char* kSocialPage = "https://www.facebook.com/zublygame";

// The page the menu's start-up fetches to tell whether the device is online:
// well known, always there, small, and plain HTTP. In a browser only the
// page's own host answers (other hosts need CORS, and an https page may not
// fetch plain http): there it is the game's own page, relative to itself.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kProbeAddress = "index.html";
#else
inline constexpr const char* kProbeAddress = "http://example.com/";
#endif

// The menu's rating base: the simulated leaderboard place is this minus the
// player's coins, drawn afresh around it at every menu start-up. A new
// player with 1000 coins stands at 24000 and needs about 24900 coins for
// the TOP100, a little more than the ladder's top rank costs.
inline constexpr int32_t kRatingBase = 25000;

// The ad network's identifiers: the application and its three ad units.
// Placeholders, which the local ad network accepts; a build for a real
// network puts the identifiers that network issued here.
inline constexpr const char* kAdAppId = "zubly-app-0000000000";
inline constexpr const char* kRewardedVideoUnit = "zubly-rewarded-video-0000";
inline constexpr const char* kInterstitialUnit = "zubly-interstitial-0000";
inline constexpr const char* kBannerUnit = "zubly-banner-0000";

// The local ad network's share of loads that are filled: 1 always, 0 never
// (no ads at all). The command line's --ad-fill replaces it for one run.
inline constexpr double kAdFill = 1.0;
// Its load delay and the length of a rewarded video, seconds of game time.
inline constexpr double kAdLoadSeconds = 1.0;
inline constexpr double kVideoSeconds = 5.0;

}  // namespace zubly::settings
