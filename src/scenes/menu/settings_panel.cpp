/*
 * Builds the settings panel as three rows and a save button. Each call of row() lays out one row's
 * icon and caption and returns the place for its control, which buildSettingsPanel then fills with
 * a toggle, a text field or a drop-down. Nothing is loaded or stored here: the controls start with
 * fixed defaults, and the caller works on them through the returned references.
 */
#include "scenes/menu/settings_panel.h"

#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/language.h"
#include "state/save_files.h"

namespace zubly::menu_ui {

namespace {

using ui::ArtFrame;
using ui::Place;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{760, 610}, 1.0f};
// A nickname is at most this many characters.
constexpr int kNicknameChars = 16;
// The rows' tops, view-box units; each is 96 high, its control 76 high and
// centred on x = 530 (a toggle 152 wide, a field or drop-down 304 wide).
constexpr float kRowY[] = {112, 224, 336};
// With tops 112 apart, rows 96 high leave 16 units between them; the last ends at 432, above the
// save button at 470.
constexpr float kRowHeight = 96;
constexpr float kControlX = 530, kControlHeight = 76, kFieldWidth = 304, kToggleWidth = 152;

struct Row {
  const char* icon;
  engine::ObjectRef CaptionLabels::*caption;
  const char* name;
};
// A row's index here is also its index in kRowY and the number buildSettingsPanel passes to row(),
// so the three must keep one order.
constexpr Row kRows[] = {
    {"art/ui/icon_music.svg", &CaptionLabels::follow, "follow"},
    {"art/ui/icon_social.svg", &CaptionLabels::nik, "nik"},
    {"art/ui/icon_language.svg", &CaptionLabels::yaz1, "yaz1"},
};

// The row's icon and caption; returns where a control `width` wide goes.
Place row(engine::Game& game, engine::Object& panel, int i, float width, engine::ObjectRef& caption) {
  const float y = kRowY[i];
  // The 48 added to y is half of kRowHeight and must change with it, or the icon leaves the row's
  // middle.
  ui::image(game, std::string(kRows[i].name) + "icon", kRows[i].icon, kPanel.around(90, y + 48, 48, L), &panel);
  engine::Object& text = captionLabel(game, kRows[i].caption, 30, kPanel.place(134, y, 210, kRowHeight, L), &panel);
  text.get<engine::TextLabel>()->align = engine::TextAlign::Left;
  caption = text.ref();
  // For the nickname (row 1, width 304) this gives left 530 - 152 = 378 and top 224 + 10 = 234.
  // Captions end at 344, so a control may grow to 372 wide before it meets them.
  return kPanel.place(kControlX - width / 2, y + (kRowHeight - kControlHeight) / 2, width, kControlHeight, L);
}

}  // namespace

SettingsPanel buildSettingsPanel(engine::Game& game) {
  SettingsPanel s;
  engine::Object& panel = menuPanel(game, {.name = "Setting",
                                           .art = "art/menu/settings_panel.svg",
                                           .frame = kPanel,
                                           .y = -10,
                                           .icon = "art/ui/icon_settings.svg",
                                           .iconAt = {380, 35}});

  // row() runs as an argument, so the icon and caption are created, and s.follow is set, before
  // the control itself.
  engine::Object& music = ui::element(game, "checkbox", row(game, panel, 0, kToggleWidth, s.follow), &panel);
  music.add<engine::Toggle>(true);
  s.checkbox = music.ref();

  engine::Object& name = ui::image(game, "InputF", "art/ui/input.svg", row(game, panel, 1, kFieldWidth, s.nik), &panel);
  name.add<engine::TextLabel>("", 28);
  oneLine(name);
  auto& field = name.add<engine::InputField>(defaults::kNickname);
  field.maxChars = kNicknameChars;
  s.InputF = name.ref();

  engine::Object& language = ui::image(game, "Drop", "art/ui/input.svg", row(game, panel, 2, kFieldWidth, s.yaz1),
                                       &panel);
  language.add<engine::TextLabel>("", 28);
  // The starting entry is looked up with optionOf, so no position in the option list is written
  // here.
  language.add<engine::Dropdown>(std::vector<std::string>(kLanguageOptions.begin(), kLanguageOptions.end()),
                                 optionOf(Language::English));
  s.Drop = language.ref();

  engine::Object& save = ui::button(game, "savesettings", "art/ui/button_green.svg", kPanel.place(240, 470, 280, 93, L),
                                    "OK", &panel);
  // The back key goes to this button too, so leaving that way takes the same path as pressing OK.
  save.add<engine::BackButton>();
  s.save = save.ref();
  s.panel = panel.ref();
  return s;
}

}  // namespace zubly::menu_ui
