#pragma once
// The middle of the menu: the hero's picture on its podium, wearing one of
// the eleven hats, with its speech bubble above and the nickname plate below.
#include <array>

#include "platform/object_ref.h"
#include "state/loadout.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct HeroStage {
  engine::ObjectRef hero;                                  // the picture, with the hats as its children
  std::array<engine::ObjectRef, loadout::kHatCount> hats;  // "hat1" ... "hat11"; hat 1 shown
  engine::ObjectRef text2;                                 // the nickname label
  engine::ObjectRef bubble, zublytext;                     // the speech bubble and its line
};

HeroStage buildHeroStage(engine::Game& game);

}  // namespace zubly::menu_ui
