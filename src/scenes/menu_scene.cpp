// A stand-in main menu until the real one is assembled: the background, the
// game's title, a button back to the logo scene and a quit button. It starts
// the music the way the real menu does, so the run is not silent meanwhile.
#include "scenes/menu_scene.h"

#include <optional>
#include <string>

#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "state/save_access.h"
#include "state/vocabulary.h"
#include "ui/btnquit.h"
#include "ui/gotoscene.h"
#include "ui/soundforever.h"

namespace zubly {

namespace {

// Canvas units.
constexpr engine::Vec2 kBackgroundSize{1680, 720};
constexpr engine::Vec2 kButtonSize{320, 110};
constexpr float kButtonGap = 200;  // from the centre line to each button
constexpr float kButtonsY = -160;

struct Captions {
  const char* title = "Zubly";
  const char* back = "Back";
  const char* quit = "Quit";
};

// English unless the stored language is Russian.
Captions captionsFor(const engine::Game& game) {
  if (storedLanguage(game) == words::kRussian) return {"Zubly", "Назад", "Выход"};
  return {};
}

// Music plays when its setting is on or not yet stored.
void startMusic(engine::Game& game) {
  engine::Object* player = game.findWithTag(tags::kGameController);
  soundforever* music = player ? player->get<soundforever>() : nullptr;
  if (!music) return;
  const SaveFiles saves = saveFilesOf(game);
  if (!saves.exists(files::kMusic) || saves.readFirstLine(files::kMusic) == std::string(words::kOn))
    music->StartMusic();
}

engine::Object& makeButton(engine::Game& game, const char* name, float x, const char* caption) {
  engine::Object& button = game.create(name);
  button.add<engine::UiRect>(kButtonSize);
  button.setLocalPosition({x, kButtonsY, 0});
  button.add<engine::Sprite>("art/ui/button.svg", kButtonSize);
  button.add<engine::Button>();
  engine::Object& label = game.create("caption", &button);
  label.setLocalPosition({0, 0, 0});  // parenting kept its world place
  label.add<engine::UiRect>(kButtonSize);
  label.add<engine::TextLabel>(caption, 40);
  return button;
}

}  // namespace

void buildMenuScene(engine::Game& game) {
  const Captions text = captionsFor(game);

  engine::Object& background = game.create("background");
  background.add<engine::UiRect>(kBackgroundSize);
  background.add<engine::Sprite>("art/menu/background.svg", kBackgroundSize);

  engine::Object& title = game.create("title");
  title.add<engine::UiRect>(engine::Vec2{900, 160});
  title.setLocalPosition({0, 150, 0});
  title.add<engine::TextLabel>(text.title, 120);

  makeButton(game, "back", -kButtonGap, text.back).add<gotoscene>().scene = scenes::kLogo;

  engine::Object& quit = makeButton(game, "quit", kButtonGap, text.quit);
  quit.add<btnquit>();
  quit.add<engine::BackButton>();

  startMusic(game);
}

}  // namespace zubly
