#pragma once
// The main menu's shown objects that several of its behaviours fill: the
// captions, the rank labels and badges, the settings widgets, the coin and
// nickname labels. The menu scene assembles one view from its panel
// builders and hands it to the menu controller (menucamera), the rank
// purchase (buylevel) and the settings panel (savesetting), which all read
// the same view. Each object bears the name of its field.
#include "menu/menu_captions.h"
#include "menu/rank_labels.h"
#include "platform/object_ref.h"

namespace zubly {

struct MenuView {
  CaptionLabels captions;
  RankLabels ranks;
  // The settings widgets: music toggle, nickname field, language drop-down.
  engine::ObjectRef checkbox, InputF, Drop;
  engine::ObjectRef text1;  // the coin label
  engine::ObjectRef text2;  // the nickname label
};

}  // namespace zubly
