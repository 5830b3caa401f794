#include "scenes/logo_scene.h"

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "state/vocabulary.h"
#include "ui/loadscreen.h"
#include "ui/logoscript.h"
#include "ui/soundforever.h"

namespace zubly {

namespace {

// Canvas units; the background is wide enough for a 21:9 screen.
constexpr engine::Vec2 kBackgroundSize{1680, 720};
constexpr engine::Vec2 kLogoSize{420, 420};

// Held inactive: it comes to life (and starts living across scene loads)
// only when the scene is left.
engine::ObjectRef makeMusicPlayer(engine::Game& game) {
  engine::Object& player = game.create("sou");
  player.setTag(tags::kGameController);
  auto& source = player.add<engine::AudioSource>();
  source.clip = game.clips().get("music");
  source.loop = true;
  player.add<soundforever>();
  player.setActive(false);
  return player.ref();
}

}  // namespace

void buildLogoScene(engine::Game& game) {
  engine::Object& background = game.create("background");
  background.add<engine::UiRect>(kBackgroundSize);
  background.add<engine::Sprite>("art/logo/loading_bg.svg", kBackgroundSize);

  // Only one music player may ever exist in a run.
  engine::ObjectRef music = game.findKept<soundforever>() ? engine::ObjectRef{} : makeMusicPlayer(game);

  engine::Object& logo = game.create("logo");
  logo.add<engine::UiRect>(kLogoSize);
  logo.add<engine::Sprite>("art/logo/logo.svg", kLogoSize);
  logo.add<engine::Button>();
  auto& exit = logo.add<logoscript>();
  exit.ckeck = true;
  exit.sou = music;

  game.create("loadscreen").add<loadscreen>().sou = music;

  // Both ways out of the logo lead to the menu: its connectivity probe
  // starts now, so that the menu's start-up seldom waits for it.
  game.prepareScene(scenes::kMenu);
}

}  // namespace zubly
