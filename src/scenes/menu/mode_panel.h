#pragma once
// The battle-mode selection ("SelectLevel"), opened by the play button: the
// room for the five mode windows with their locks, the line that tells how
// a battle goes, and the too-few-coins message of the modes ("nocoin2",
// hidden; its caption is "nocoin"). The mode windows go into `modes`.
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct ModeSelection {
  engine::ObjectRef panel;
  engine::ObjectRef modes;  // "modes": the field the mode windows fill
  engine::ObjectRef opismode;
  engine::ObjectRef nocoinpanel, nocoin;
};

ModeSelection buildModeSelection(engine::Game& game);

}  // namespace zubly::menu_ui
