/*
 * Builds the question on its own layer, with a caption above two icon buttons, and returns the
 * panel and the caption. The red button carries the quit script; the green one is given the panel
 * to put away and also answers the back key.
 */
#include "scenes/menu/quit_question.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/btnquit.h"
#include "ui/cancelbtn.h"

namespace zubly::menu_ui {

namespace {
using ui::ArtFrame;

constexpr int L = kQuestionLayer;
constexpr ArtFrame kPanel{{620, 380}, 1};
}  // namespace

QuitQuestion buildQuitQuestion(engine::Game& game) {
  QuitQuestion q;
  engine::Object& panel = menuPanel(
      game, {.name = "quitpanel", .art = "art/menu/dialog_panel.svg", .frame = kPanel, .layer = L});
  q.quit = captionLabel(game, &CaptionLabels::quit, 38, kPanel.place(50, 40, 520, 180, L), &panel).ref();
  // The buttons cover 64 to 304 and 316 to 556 of the 620 units, which leaves 12 between them and
  // 64 at either edge.
  engine::Object& yes = ui::iconButton(game, "quityes", "art/ui/button_red.svg", "art/ui/icon_quit.svg",
                                       kPanel.place(64, 258, 240, 80, L), 0.7f, &panel);
  yes.add<btnquit>();
  engine::Object& no = ui::iconButton(game, "quitno", "art/ui/button_green.svg", "art/ui/icon_play.svg",
                                      kPanel.place(316, 258, 240, 80, L), 0.7f, &panel);
  no.add<cancelbtn>().visible = panel.ref();
  no.add<engine::BackButton>();  // the back key asked, the back key takes it back
  q.panel = panel.ref();
  return q;
}

}  // namespace zubly::menu_ui
