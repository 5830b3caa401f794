#pragma once
// The lucky spin ("Fortune"), opened by the spin button: its name on the
// ribbon, the line that invites a spin, the room for the wheel ("wheelarea")
// and for its buttons ("spinbuttons"), and the prize message ("spinresult",
// hidden, with the "takecoin" caption). The wheel and its buttons go into
// those fields.
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct SpinPanel {
  engine::ObjectRef panel;
  engine::ObjectRef fortunename, firsttextfortune;
  engine::ObjectRef wheelarea, spinbuttons;
  engine::ObjectRef result, takecoin;
};

SpinPanel buildSpinPanel(engine::Game& game);

}  // namespace zubly::menu_ui
