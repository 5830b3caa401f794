#pragma once
// The lucky spin ("Fortune"), opened by the spin button: its name on the
// ribbon, the instruction (the caption "firsttextfortune", which the spin
// buttons also set: their `text1`), the wheel with its pointer
// (spin_wheel.h), the play and stop buttons ("btnplay", "btnstop"), the
// balance ("spincoins", repeating the menu's coin label, which the pointer
// writes as its `mon1`), the spin flag ("flag": shown while the wheel
// turns), and the result ("success", hidden: the "takecoin" caption, the
// prize "spintext2" and the finish button "successok"). The panel keeps
// clear of the screen's bottom, where the banner shows while the wheel
// turns. Its close button also hides the pointer, so a prize is not paid
// again when the panel is opened again.
#include "platform/object_ref.h"
#include "scenes/menu/spin_wheel.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

// The menu's objects the spin works on: the coin label and the panel that
// the pointer's HideAdPanel hides.
struct SpinTargets {
  engine::ObjectRef coins, adpanel;
};

struct SpinPanel {
  engine::ObjectRef panel;
  engine::ObjectRef fortunename, firsttextfortune;
  engine::ObjectRef wheelarea, spinbuttons;
  SpinWheel wheel;
  engine::ObjectRef flag, btnplay, btnstop, spincoins;
  engine::ObjectRef result, takecoin, prize, finish;
};

SpinPanel buildSpinPanel(engine::Game& game, const SpinTargets& targets);

}  // namespace zubly::menu_ui
