#pragma once
// Settings fixed when the game is built. There are no configuration files:
// a value here changes only with a new build.
#include <cstdint>

namespace zubly::settings {

// The makers' social-network page, opened by the menu's social button.
inline constexpr const char* kSocialPage = "https://www.facebook.com/zublygame";

// The page the menu's start-up fetches to tell whether the device is online:
// well known, always there, small, and plain HTTP.
inline constexpr const char* kProbeAddress = "http://example.com/";

// The menu's rating base: the simulated leaderboard place is this minus the
// player's coins, drawn afresh around it at every menu start-up. A new
// player with 1000 coins stands at 24000 and needs about 24900 coins for
// the TOP100, a little more than the ladder's top rank costs.
inline constexpr int32_t kRatingBase = 25000;

}  // namespace zubly::settings
