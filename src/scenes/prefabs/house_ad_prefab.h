#pragma once
// What the game's house ads look like: full-screen posters for the game's own
// features (the battle arenas, the lucky spin) with an "adclose" button, the
// rewarded video's countdown, and a banner strip. Every ad is a root screen
// object above everything else, kept across scene loads and in the overlay,
// so its buttons work while the scene under it is held. Texts come in the
// stored language (English unless it is Russian).
#include <string>

#include "rewards/house_ad_builders.h"

namespace engine {
class Game;
}

namespace zubly {

// Holds the scene while it is shown; Back presses its close button.
FullScreenAd buildFullScreenAd(engine::Game& game, const FullScreenAdDef& def);

// As wide as any screen; taps on it reach nothing under it.
engine::ObjectRef buildBannerAd(engine::Game& game, const BannerAdDef& def);

// "Reward in 3 s": whole seconds left, rounded up.
std::string countdownCaption(bool russian, double secondsLeft);

// The three above, for the local ad network's screen.
HouseAdBuilders houseAdBuilders();

}  // namespace zubly
