#pragma once
// The battle-mode selection ("SelectLevel"), opened by the play button: the
// five mode windows in a row ("modes"), the line that tells how a battle
// goes, and its messages, hidden: too few coins ("nocoin2"; its caption is
// "nocoin"; OK brings the mode windows back, the button beside it leads to
// the lucky spin), a rank too low ("NoRank2" ... "NoRank5"; the
// button beside OK leads to the rank shop), and the line that a battle map
// could not be loaded ("maperror"). The panel carries the rank locks
// (Openlevelwithrank) and the script that shows the mode windows again
// (OpenLevelScript); each go button carries its mode script.
#include <array>

#include "menu/battle_modes.h"
#include "platform/object_ref.h"
#include "scenes/menu/mode_card.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

// What the selection leads to: the rank shop, the lucky spin, and the
// menu's rank number that the locks read.
struct ModeTargets {
  engine::ObjectRef shop, fortune, zvannum;
};

struct ModeSelection {
  engine::ObjectRef panel;
  engine::ObjectRef modes;  // the row of mode windows
  engine::ObjectRef opismode;
  engine::ObjectRef nocoinpanel, nocoin;
  engine::ObjectRef spinshortcut;  // "nocoin2go"
  engine::ObjectRef maperror;
  engine::ObjectRef saveerror;  // "saveerror2": the coins could not be saved
  std::array<ModeCard, modes::kCount> cards;
  std::array<engine::ObjectRef, modes::kCount - 1> norank;  // NoRank2 ... NoRank5
};

ModeSelection buildModeSelection(engine::Game& game, const ModeTargets& targets);

}  // namespace zubly::menu_ui
