#pragma once
// One battle mode's window on the mode selection ("gamewindow1" ...
// "gamewindow5"): the map's picture, the mode's name, the fee ("fee1" ...)
// and, where a player must hold more, the coins needed ("need2" ...), its
// go button ("gobtn1" ...) and, over the go button's place while a
// battle loads, the loading indicator ("load1" ...: a ring on a veil that
// keeps every other button of the screen from being pressed meanwhile, so
// a second fee cannot be paid). The second to fifth windows lie under
// their lock ("lockLevel1" ... "lockLevel4"), which dims the card, hides
// the go button under a plate and names there the rank that opens it.
#include "platform/object_ref.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly::menu_ui {

struct ModeCard {
  engine::ObjectRef window, gobtn, load;
  engine::ObjectRef lock;  // none on the first mode's window
};

// Mode `number` (1 to 5): its window in `row`, its loading indicator on
// `panel`, the mode selection.
ModeCard buildModeCard(engine::Game& game, engine::Object& row, engine::Object& panel, int number);

}  // namespace zubly::menu_ui
