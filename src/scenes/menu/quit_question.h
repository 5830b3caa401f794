#pragma once
// The question asked before leaving the game ("quitpanel"): its caption,
// a button that quits ("quityes") and one that stays ("quitno").
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct QuitQuestion {
  engine::ObjectRef panel;
  engine::ObjectRef quit;  // the caption
};

QuitQuestion buildQuitQuestion(engine::Game& game);

}  // namespace zubly::menu_ui
