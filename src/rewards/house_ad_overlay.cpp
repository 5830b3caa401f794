/*
 * Shows the local ad network's ads as objects in the running game. show() has a builder make the
 * objects and keeps references to them under the ad's id; countdown() and hide() look them up by
 * that id and ignore one that is not there. The language is read once per ad, so a video's
 * countdown stays in the language it opened with.
 */
#include "rewards/house_ad_overlay.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "state/save_access.h"
#include "state/save_files.h"
#include "state/settings.h"

namespace zubly {

namespace ads = engine::ads;

void HouseAdOverlay::show(const ads::HouseAd& ad) {
  Shown s;
  s.russian = storedLanguage(game_) == words::kRussian;
  if (ad.format == ads::AdFormat::Banner) {
    s.root = builders_.banner(
        game_, {.height = ad.size.height, .top = ad.position == ads::AdPosition::Top, .russian = s.russian});
  } else {
    // Interstitials and videos share this count and banners leave it alone: counts 0, 1, 2 give
    // Arenas, LuckySpin, Arenas.
    const auto creative = posters_++ % 2 == 0 ? HouseAdCreative::Arenas : HouseAdCreative::LuckySpin;
    FullScreenAd built = builders_.fullScreen(game_, {.creative = creative,
                                                      .video = ad.format == ads::AdFormat::RewardedVideo,
                                                      .seconds = ad.seconds,
                                                      .russian = s.russian,
                                                      .close = ad.close});
    s.root = built.root;
    s.countdown = built.countdown;
  }
  shown_[ad.id] = s;
}

void HouseAdOverlay::countdown(int id, double secondsLeft) {
  auto it = shown_.find(id);
  if (it == shown_.end()) return;
  // The reference is empty for an ad without a countdown.
  if (engine::Object* o = it->second.countdown.get())
    if (auto* label = o->get<engine::TextLabel>())
      label->text = builders_.countdownCaption(it->second.russian, secondsLeft);
}

// Hidden at once (the scene's hold ends with it), removed at the frame's end.
void HouseAdOverlay::hide(int id) {
  auto it = shown_.find(id);
  if (it == shown_.end()) return;
  if (engine::Object* root = it->second.root.get()) {
    root->setActive(false);
    game_.destroy(*root);
  }
  shown_.erase(it);
}

std::shared_ptr<ads::LocalAdNetwork> makeLocalAdNetwork(std::shared_ptr<engine::EventQueue> events, uint64_t seed,
                                                        std::optional<double> fill) {
  // A given fill of 0 counts as given; only an empty optional falls back to the setting.
  ads::LocalAdDef def{.fill = {fill.value_or(settings::kAdFill)},
                      .loadSeconds = settings::kAdLoadSeconds,
                      .videoSeconds = settings::kVideoSeconds,
                      .seed = seed};
  return std::make_shared<ads::LocalAdNetwork>(def, std::move(events));
}

void showHouseAdsIn(engine::Game& game, ads::LocalAdNetwork& network, HouseAdBuilders builders) {
  // The overlay keeps a reference to the game, so the game must outlive the network's use of this
  // screen.
  network.setScreen(std::make_shared<HouseAdOverlay>(game, std::move(builders)));
}

}  // namespace zubly
