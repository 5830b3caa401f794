#pragma once
// The settings panel ("Setting"): the music toggle, the nickname field and
// the language drop-down, each in its row with its caption, and the save
// button that applies and stores them and closes the panel.
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct SettingsPanel {
  engine::ObjectRef panel;
  engine::ObjectRef follow, nik, yaz1;  // the rows' captions
  engine::ObjectRef checkbox, InputF, Drop;
  engine::ObjectRef save;  // "savesettings"
};

SettingsPanel buildSettingsPanel(engine::Game& game);

}  // namespace zubly::menu_ui
