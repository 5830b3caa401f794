/*
 * Gives two existing menu buttons their video actions and hangs the coin counter on the first.
 * Either target may be empty and is then skipped, but one that is set must already carry an
 * engine::Button. Run it once per built menu, since each call adds another counter and another
 * browser.
 */
#include "scenes/prefabs/ad_controls.h"

#include <string>

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "rewards/reward_dispatch.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/vocabulary.h"
#include "ui/browser.h"
#include "ui/facebook.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

// Canvas units, from the centre of the video button.
constexpr Place kCounter{{0, 74}, {120, 40}, Anchor::Center, 0};

// What a video pays into the coin file, "+300"; after a paid video, what it
// added.
void coinCounter(engine::Game& game, engine::Object& button) {
  // The counter takes the button's own layer, so it follows when the button is built on another
  // one.
  const int layer = engine::uiLayer(button);
  engine::Object& pill = ui::image(game, "adcounter", "art/ads/ad_counter.svg",
                                   Place{kCounter.at, kCounter.size, Anchor::Center, layer}, &button);
  ui::image(game, "adcoinicon", "art/ui/coin.svg", Place{{-38, 0}, {34, 34}, Anchor::Center, layer}, &pill);
  engine::Object& coins = ui::label(game, "adcoins", coinRewardText(kCoinReward), 24,
                                    Place{{16, 0}, {76, 34}, Anchor::Center, layer}, &pill);
  coins.get<engine::TextLabel>()->bold = true;
  coins.setTag(tags::kCoin);
}

}  // namespace

void wireAdControls(engine::Game& game, const AdControlTargets& targets) {
  if (engine::Object* watch = targets.watchAd.get()) {
    Facebook* facebook = watch->get<Facebook>();
    // A Facebook component already on the button is kept, so whatever was set on it survives.
    if (!facebook) facebook = &watch->add<Facebook>();
    watch->get<engine::Button>()->onRelease = [facebook] { facebook->ShowRewarVideo(); };
    coinCounter(game, *watch);
  }
  if (engine::Object* offer = targets.hatOffer.get()) {
    browser& view = offer->add<browser>();
    view.click = game.clips().get("click");
    // The captured component lives on the same object as the button that calls it.
    offer->get<engine::Button>()->onRelease = [&view] { view.HideAdPanel(); };
  }
}

}  // namespace zubly
