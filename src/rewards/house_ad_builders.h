#pragma once
// What the local ad network's screen asks of the game's house ads: the kinds
// of ad it puts up and the builders that make their objects. The builders
// are given by the scenes' side (scenes/prefabs/house_ad_prefab.h), so the
// ad service never reaches up into the prefabs.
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

struct BannerAdDef {
  float height = 50;  // canvas units
  bool top = false;   // else at the bottom
  bool russian = false;
};

struct HouseAdBuilders {
  std::function<FullScreenAd(engine::Game&, const FullScreenAdDef&)> fullScreen;
  std::function<engine::ObjectRef(engine::Game&, const BannerAdDef&)> banner;
  // The video's countdown text for the seconds left.
  std::function<std::string(bool russian, double secondsLeft)> countdownCaption;
};

}  // namespace zubly
