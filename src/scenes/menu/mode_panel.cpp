#include "scenes/menu/mode_panel.h"

#include "platform/game.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/message_panels.h"
#include "scenes/prefabs/ui_kit.h"

namespace zubly::menu_ui {

namespace {
using ui::ArtFrame;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{920, 580}, 1};
}  // namespace

ModeSelection buildModeSelection(engine::Game& game) {
  ModeSelection m;
  engine::Object& panel = menuPanel(game, {.name = "SelectLevel",
                                           .art = "art/menu/mode_panel.svg",
                                           .frame = kPanel,
                                           .y = -12,
                                           .icon = "art/ui/icon_play.svg",
                                           .iconAt = {460, 35},
                                           .close = "closemodes",
                                           .closeAt = {888, 62}});
  m.modes = ui::element(game, "modes", kPanel.place(32, 106, 856, 300, L), &panel).ref();
  m.opismode = captionLabel(game, &CaptionLabels::opismode, 28, kPanel.place(136, 440, 744, 100, L), &panel).ref();
  const MessagePanel poor = buildMessagePanel(
      game, panel, {.name = "nocoin2", .art = MessageArt::NoCoins, .text = &CaptionLabels::nocoin});
  m.nocoinpanel = poor.panel;
  m.nocoin = poor.text;
  m.panel = panel.ref();
  return m;
}

}  // namespace zubly::menu_ui
