#pragma once
// Settings fixed when the game is built. There are no configuration files:
// a value here changes only with a new build.

namespace zubly::settings {

// The makers' social-network page, opened by the menu's social button.
inline constexpr const char* kSocialPage = "https://www.facebook.com/zublygame";

}  // namespace zubly::settings
