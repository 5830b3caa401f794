#pragma once
// What every panel of the main menu shares: its layers, its gap to the
// screen's edges, the click of its buttons and the captions it starts with.
// Sizes and positions are canvas units (720 high, 960 to 1680 wide).
#include <string>

#include "menu/menu_captions.h"
#include "platform/math.h"
#include "platform/object.h"
#include "scenes/prefabs/ui_kit.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

inline constexpr int kScreenLayer = 1;                        // the menu's own screen
inline constexpr int kPanelLayer = 20;                        // panels opened over it
inline constexpr int kPopupLayer = 24;                        // messages over a panel
inline constexpr int kQuestionLayer = 30;                     // the quit question, over everything
inline constexpr float kEdge = 18;                            // gap to the screen's edges
inline constexpr engine::Color kGold{1.0f, 0.78f, 0.24f, 1};  // the art's gold, for numbers that count

// A caption label, named after its field, whose text until the start-up
// has run is the menu controller's English: a language file holding another
// word leaves readable captions.
engine::Object& captionLabel(engine::Game& game, engine::ObjectRef CaptionLabels::*field, float fontSize,
                             const ui::Place& place, engine::Object* parent);

// The button's own audio source, for the behaviours that click.
void giveClickSource(engine::Object& button);

// A panel opened over the menu, hidden until then: centred `y` above the
// screen's middle, the menu shaded and out of touch behind it, an icon on its title
// ribbon and a close button (with the back key) at its corner when named.
// Places are the art's view-box points.
struct PanelDef {
  const char* name = "";
  const char* art = "";
  ui::ArtFrame frame;
  float y = 0;
  int layer = kPanelLayer;
  const char* icon = nullptr;
  engine::Vec2 iconAt;
  const char* close = nullptr;
  engine::Vec2 closeAt;
};
engine::Object& menuPanel(engine::Game& game, const PanelDef& def);

// A round close button with the back key on it. What it closes is the
// caller's to wire; it hides `panel` when that is given.
engine::Object& closeButton(engine::Game& game, const std::string& name, const ui::Place& place, engine::Object& parent,
                            engine::Object* panel);

// Numbers and names that can run long stay on one line, drawn smaller when
// they would not fit, down to this size.
inline constexpr float kLeastFontSize = 14;
engine::Object& oneLine(engine::Object& label);

// Dark text without a rim, for labels on the light art (bubble, ribbons).
void inkText(engine::Object& label);

}  // namespace zubly::menu_ui
