#include "scenes/prefabs/ad_controls.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/save_access.h"
#include "state/vocabulary.h"
#include "ui/browser.h"
#include "ui/facebook.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

constexpr int kLayer = 2;  // over the menu's background and title

struct Captions {
  const char* watch = "Watch an ad";
  const char* hatsTitle = "All hats for one video";
  const char* hatsButton = "Watch";
};

Captions captionsFor(const engine::Game& game) {
  if (storedLanguage(game) == words::kRussian) return {"Смотреть рекламу", "Все шапки за одно видео", "Смотреть"};
  return {};
}

void watchAdButton(engine::Game& game, const Captions& text) {
  engine::Object& watch = ui::button(game, "watchad", "art/ui/button_green.svg",
                                     Place{{210, -70}, {360, 90}, Anchor::TopLeft, kLayer});
  ui::image(game, "videoicon", "art/ui/icon_video.svg", Place{{-130, 0}, {60, 60}, Anchor::Center, kLayer}, &watch);
  ui::label(game, "caption", text.watch, 26, Place{{35, 0}, {270, 80}, Anchor::Center, kLayer}, &watch);
  Facebook& facebook = watch.add<Facebook>();
  watch.get<engine::Button>()->onRelease = [&facebook] { facebook.ShowRewarVideo(); };

  // What the videos have earned so far: the "coin" preference.
  ui::image(game, "adcoinicon", "art/ui/coin.svg", Place{{80, -160}, {56, 56}, Anchor::TopLeft, kLayer});
  const engine::PreferenceStore* prefs = game.services().preferences.get();
  const int earned = prefs ? prefs->getInt(prefs::kCoin).value_or(0) : 0;
  engine::Object& coins = ui::label(game, "adcoins", std::to_string(earned), 40,
                                    Place{{210, -160}, {190, 60}, Anchor::TopLeft, kLayer});
  coins.get<engine::TextLabel>()->align = engine::TextAlign::Left;
  coins.setTag(tags::kCoin);
}

void hatAdPanel(engine::Game& game, const Captions& text) {
  engine::Object& panel = ui::image(game, "hatadpanel", "art/ui/panel.svg",
                                    Place{{-220, -200}, {360, 240}, Anchor::TopRight, kLayer});
  panel.setTag(tags::kAdPanel);
  ui::image(game, "haticon", "art/ui/icon_hat.svg", Place{{-110, 40}, {90, 90}, Anchor::Center, kLayer}, &panel);
  ui::label(game, "hattext", text.hatsTitle, 26, Place{{45, 40}, {200, 100}, Anchor::Center, kLayer}, &panel);
  engine::Object& watch = ui::button(game, "adhat", "art/ui/button.svg",
                                     Place{{0, -62}, {230, 72}, Anchor::Center, kLayer}, text.hatsButton, &panel);
  browser& view = watch.add<browser>();
  view.click = game.clips().get("click");
  watch.add<engine::AudioSource>();
  watch.get<engine::Button>()->onRelease = [&view] { view.HideAdPanel(); };
}

}  // namespace

void buildAdControls(engine::Game& game) {
  const Captions text = captionsFor(game);
  watchAdButton(game, text);
  hatAdPanel(game, text);
}

}  // namespace zubly
