#pragma once
// The menu's status: the coin bar at the top left, and the left column with
// the rank card (badge, number and title; it opens the rank shop) over the
// rating panel (the simulated place and the coins it counts).
#include <array>

#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct StatusArea {
  engine::ObjectRef text1;       // the coin label
  engine::ObjectRef leftcolumn;  // the rank card and the rating, as one
  engine::ObjectRef rankcard;    // the rank card, a button
  engine::ObjectRef zvannum, nameuro;
  std::array<engine::ObjectRef, 10> uro;  // the badges "uro1" ... "uro10", hidden
  engine::ObjectRef stat, nametop, top, wini;
};

StatusArea buildStatusArea(engine::Game& game);

}  // namespace zubly::menu_ui
