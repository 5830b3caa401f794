#pragma once
// The menu's advertising controls, wired onto the menu's own buttons: the
// rewarded-video button shows a video for coins (Facebook.ShowRewarVideo)
// and gets the counter of what such videos have earned (the label tagged
// "coin", above the button, hiding with it); the wardrobe's hat offer shows
// a video whose reward puts the offer away (browser.HideAdPanel).
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly {

struct AdControlTargets {
  engine::ObjectRef watchAd;   // carries Facebook
  engine::ObjectRef hatOffer;  // the hat offer's button
};

void wireAdControls(engine::Game& game, const AdControlTargets& targets);

}  // namespace zubly
