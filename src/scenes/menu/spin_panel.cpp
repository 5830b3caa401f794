#include "scenes/menu/spin_panel.h"

#include "platform/game.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/message_panels.h"
#include "scenes/prefabs/ui_kit.h"

namespace zubly::menu_ui {

namespace {
using ui::ArtFrame;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{900, 620}, 1};
}  // namespace

SpinPanel buildSpinPanel(engine::Game& game) {
  SpinPanel s;
  engine::Object& panel = menuPanel(game, {.name = "Fortune",
                                           .art = "art/menu/spin_panel.svg",
                                           .frame = kPanel,
                                           .y = 20,
                                           .close = "closespin",
                                           .closeAt = {868, 62}});
  s.fortunename = captionLabel(game, &CaptionLabels::fortunename, 34, kPanel.place(280, 4, 340, 62, L), &panel).ref();
  s.firsttextfortune =
      captionLabel(game, &CaptionLabels::firsttextfortune, 28, kPanel.place(504, 100, 362, 154, L), &panel).ref();
  s.wheelarea = ui::element(game, "wheelarea", kPanel.place(24, 92, 452, 504, L), &panel).ref();
  s.spinbuttons = ui::element(game, "spinbuttons", kPanel.place(494, 280, 382, 316, L), &panel).ref();
  const MessagePanel won = buildMessagePanel(
      game, panel, {.name = "spinresult", .art = MessageArt::SpinResult, .title = &CaptionLabels::takecoin});
  s.result = won.panel;
  s.takecoin = won.title;
  s.panel = panel.ref();
  return s;
}

}  // namespace zubly::menu_ui
