#pragma once
// The buttons of the menu's own screen. The right column holds the play
// button (battle modes), the lucky spin and the wardrobe; the top right
// corner the settings and the quit question, on which the back key lies;
// the bottom left corner the social page ("Facebook") and the rewarded
// video ("WatchAd"), which step aside while a panel covers the menu.
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

// What the buttons open. The lucky spin's button opens its panel with the
// banner: the scene gives it that (fortAd).
struct MenuTargets {
  engine::ObjectRef selectLevel, setting, quitpanel;
  engine::ObjectRef wardrobe, hero, bubble;
};

struct MenuButtons {
  engine::ObjectRef rightcolumn;  // hidden while the wardrobe is open
  engine::ObjectRef play, spin, wardrobe, settings, quit;
  engine::ObjectRef Facebook, WatchAd;
};

MenuButtons buildMenuButtons(engine::Game& game, const MenuTargets& targets);

}  // namespace zubly::menu_ui
