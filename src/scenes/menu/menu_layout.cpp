/*
 * Shared building blocks for the menu's panels: caption labels, close buttons, click sources and
 * text styles. A panel is made together with a shade that follows its visibility, and both start
 * hidden, so callers show or hide the panel alone.
 */
#include "scenes/menu/menu_layout.h"

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "ui/cancelbtn.h"
#include "ui/justsound.h"
#include "ui/shown_mirror.h"

namespace zubly::menu_ui {

// Finds the caption by comparing member pointers with the table's rows, so the field alone decides
// both the object's name and its first text.
engine::Object& captionLabel(engine::Game& game, engine::ObjectRef CaptionLabels::*field, float fontSize,
                             const ui::Place& place, engine::Object* parent) {
  for (const captions::Row& row : captions::kRows)
    if (row.label == field) return ui::label(game, row.name, row.english, fontSize, place, parent);
  return ui::label(game, "", "", fontSize, place, parent);  // not a caption of the table
}

// Adds a source only where there is none, so several helpers may call it on one button.
void giveClickSource(engine::Object& button) {
  if (!button.get<engine::AudioSource>()) button.add<engine::AudioSource>();
}

engine::Object& menuPanel(engine::Game& game, const PanelDef& def) {
  constexpr float kIcon = 52, kClose = 76;  // view-box units
  // Shades the menu behind the panel and keeps its buttons from being
  // pressed; shown and hidden with the panel. Wider than any screen.
  engine::Object& shade = ui::panel(game, std::string(def.name) + "shade", "art/menu/dim.svg",
                                    ui::Place{{0, 0}, {2400, 720}, engine::Anchor::Center, def.layer});
  // Hidden by hand at the start, as the mirror that ties it to the panel is added only further
  // down.
  shade.setActive(false);
  engine::Object& panel = ui::panel(game, def.name, def.art,
                                    ui::Place{{0, def.y}, def.frame.size(), engine::Anchor::Center, def.layer});
  if (def.icon)
    ui::image(game, std::string(def.name) + "icon", def.icon,
              def.frame.around(def.iconAt.x, def.iconAt.y, kIcon, def.layer), &panel);
  // The panel is passed twice, as the button's parent and as what it hides. The close name is also
  // the button's object name.
  if (def.close)
    closeButton(game, def.close, def.frame.around(def.closeAt.x, def.closeAt.y, kClose, def.layer), panel, &panel);
  panel.add<ShownMirror>().target = shade.ref();
  panel.setActive(false);
  return panel;
}

engine::Object& closeButton(engine::Game& game, const std::string& name, const ui::Place& place, engine::Object& parent,
                            engine::Object* panel) {
  engine::Object& close = ui::iconButton(game, name, "art/ui/button_round.svg", "art/ui/icon_close.svg", place, 0.5f,
                                         &parent);
  close.add<engine::BackButton>();
  giveClickSource(close);
  close.add<justsound>().click = game.clips().get("click");
  // Without a panel the button still clicks and answers the back key, but hides nothing by itself.
  if (panel) close.add<cancelbtn>().visible = panel->ref();
  return close;
}

// Returns the label it was given, so the call can wrap ui::label; an object without a text label
// passes through unchanged.
engine::Object& oneLine(engine::Object& label) {
  if (auto* text = label.get<engine::TextLabel>()) text->minFontSize = kLeastFontSize;
  return label;
}

void inkText(engine::Object& label) {
  if (auto* text = label.get<engine::TextLabel>()) {
    text->color = {0.17f, 0.11f, 0.23f, 1};  // the art's outline colour
    text->outline = false;
  }
}

}  // namespace zubly::menu_ui
