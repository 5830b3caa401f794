#pragma once
// What the game's house ads look like: full-screen posters for the game's own
// features (the battle arenas, the lucky spin) with an "adclose" button, the
// rewarded video's countdown, and a banner strip. Every ad is a root screen
// object above everything else, kept across scene loads and in the overlay,
// so its buttons work while the scene under it is held. Texts come in the
// stored language (English unless it is Russian).
#include <functional>
#include <string>

#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly {

enum class HouseAdCreative { Arenas, LuckySpin };

struct FullScreenAdDef {
  HouseAdCreative creative = HouseAdCreative::Arenas;
  bool video = false;  // a rewarded video: with its countdown
  double seconds = 0;  // the video's length
  bool russian = false;
  std::function<void()> close;  // the viewer's close
};

struct FullScreenAd {
  engine::ObjectRef root;
  engine::ObjectRef countdown;  // videos only: the label counting down
};

// Holds the scene while it is shown; Back presses its close button.
FullScreenAd buildFullScreenAd(engine::Game& game, const FullScreenAdDef& def);

struct BannerAdDef {
  float height = 50;  // canvas units
  bool top = false;   // else at the bottom
  bool russian = false;
};

// As wide as any screen; taps on it reach nothing under it.
engine::ObjectRef buildBannerAd(engine::Game& game, const BannerAdDef& def);

// "Reward in 3 s": whole seconds left, rounded up.
std::string countdownCaption(bool russian, double secondsLeft);

}  // namespace zubly
