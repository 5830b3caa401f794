/*
 * Builds the lucky-spin panel and wires its scripts. buildSpinPanel creates the wheel, the
 * buttons, the balance, the flag and the hidden result message, gathering them in a SpinPanel;
 * spinScripts then hands those objects to the scripts on the wheel, the pointer and the play, stop
 * and finish buttons. The scripts work together through these shared objects, above all the flag,
 * so the wiring must come after everything it refers to.
 */
#include "scenes/menu/spin_panel.h"

#include "menu/spin/finalfort.h"
#include "menu/spin/finishfortbtn.h"
#include "menu/spin/fortune.h"
#include "menu/spin/playfort.h"
#include "menu/spin/spin_banner_guard.h"
#include "menu/spin/stopfort.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/message_panels.h"
#include "scenes/prefabs/save_error_line.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/cancelbtn.h"
#include "ui/text_mirror.h"

namespace zubly::menu_ui {

namespace {

using ui::ArtFrame;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{900, 620}, 1};
// Positions inside it count from the room's own corner: the buttons' centre (191, 206) lies at
// (685, 486) on the panel.
constexpr ArtFrame kButtons{{382, 316}, 1};  // the room for the buttons and the balance
constexpr float kPlaySide = 180;

// Play and stop share one place, so only one of them should show at a time; stop starts hidden,
// and both scripts that swap them back or forth are given the pair.
void buttons(engine::Game& game, engine::Object& room, SpinPanel& s) {
  s.btnplay =
      ui::button(game, "btnplay", "art/menu/button_play.svg", kButtons.around(191, 206, kPlaySide, L), "", &room).ref();
  engine::Object& stop = ui::button(game, "btnstop", "art/menu/button_stop.svg",
                                    kButtons.around(191, 206, kPlaySide, L), "", &room);
  stop.setActive(false);
  s.btnstop = stop.ref();
  giveClickSource(*s.btnplay.get());
  giveClickSource(stop);
}

void balance(engine::Game& game, engine::Object& room, const SpinTargets& t, SpinPanel& s) {
  ui::image(game, "spincoin", "art/ui/coin.svg", kButtons.around(40, 39, 60, L), &room);
  engine::Object& coins = ui::label(game, "spincoins", "", 40, kButtons.place(82, 4, 290, 70, L), &room);
  coins.get<engine::TextLabel>()->color = kGold;
  coins.get<engine::TextLabel>()->align = engine::TextAlign::Left;
  // The label starts empty and follows the menu's coin label, so a new balance is written there
  // and not here.
  oneLine(coins).add<TextMirror>().source = t.coins;
  s.spincoins = coins.ref();
}

// The six behaviours of the spin, but for the opening button's.
void spinScripts(engine::Game& game, const SpinTargets& t, SpinPanel& s) {
  // The same flag object goes to the wheel, play, stop and finish scripts; giving one of them
  // another object would break the link between the buttons and the turning.
  s.wheel.wheel->add<fortune>().flag = s.flag;

  auto& play = s.btnplay->add<playfort>();
  play.btnplay = s.btnplay;
  play.btnstop = s.btnstop;
  play.flag = s.flag;
  play.text1 = s.firsttextfortune;
  play.click = game.clips().get("click");

  auto& stop = s.btnstop->add<stopfort>();
  stop.click = game.clips().get("click");
  stop.flag = s.flag;
  // Stop is given the pointer and the result panel, both hidden until a spin has been played.
  stop.arrow = s.wheel.arrow;
  stop.success = s.result;
  stop.thisbtn = s.btnstop;

  auto& pointer = s.wheel.arrow->add<finalfort>();
  // The prize goes to the menu's own coin label; the balance on this panel follows through its
  // TextMirror.
  pointer.mon1 = t.coins;
  pointer.Adpanel = t.adpanel;
  pointer.text2 = s.prize;
  // Built on the prize label, so the result message must exist before this runs.
  pointer.saveerror = buildSaveErrorLine(game, "saveerror4", *s.prize.get(), 20).ref();

  // Finishing keeps the panel open for the next spin, as its instruction
  // invites: `visible2` names nothing.
  auto& finish = s.finish->add<finishfortbtn>();
  // Finish gets the result, the pointer, both buttons, the instruction and the flag: the objects a
  // spin changes and the next one needs back at their start.
  finish.visible = s.result;
  finish.arrow = s.wheel.arrow;
  finish.btnplay = s.btnplay;
  finish.btnstop = s.btnstop;
  finish.text1 = s.firsttextfortune;
  finish.flag = s.flag;
}

}  // namespace

SpinPanel buildSpinPanel(engine::Game& game, const SpinTargets& targets) {
  SpinPanel s;
  // No close button is asked for here, because this panel's own needs the pointer, which is built
  // further down.
  engine::Object& panel = menuPanel(game,
                                    {.name = "Fortune", .art = "art/menu/spin_panel.svg", .frame = kPanel, .y = 20});
  s.fortunename = captionLabel(game, &CaptionLabels::fortunename, 34, kPanel.place(280, 4, 340, 62, L), &panel).ref();
  s.firsttextfortune =
      captionLabel(game, &CaptionLabels::firsttextfortune, 28, kPanel.place(504, 100, 362, 154, L), &panel).ref();
  // The size 452 by 504 must match the frame in which buildSpinWheel places the wheel and the
  // pointer.
  engine::Object& area = ui::element(game, "wheelarea", kPanel.place(24, 92, 452, 504, L), &panel);
  s.wheel = buildSpinWheel(game, area);
  s.wheelarea = area.ref();
  // Must stay the size of kButtons, 382 by 316, in which its contents are placed.
  engine::Object& room = ui::element(game, "spinbuttons", kPanel.place(494, 280, 382, 316, L), &panel);
  buttons(game, room, s);
  balance(game, room, targets, s);
  s.spinbuttons = room.ref();
  // It has no picture: whether it is active is all it tells, and hidden means that no spin is
  // running.
  engine::Object& flag = game.create("flag", &panel);
  flag.setActive(false);
  s.flag = flag.ref();

  const MessagePanel won = buildMessagePanel(game, panel,
                                             {.name = "success",
                                              .art = MessageArt::SpinResult,
                                              .title = &CaptionLabels::takecoin,
                                              .valueName = "spintext2",
                                              .valueSize = 72});
  s.result = won.panel;
  s.takecoin = won.title;
  // With valueName set, the message's text is the value label "spintext2", which the pointer's
  // script gets as text2.
  s.prize = won.text;
  s.finish = won.ok;
  spinScripts(game, targets, s);

  engine::Object& close = closeButton(game, "closespin", kPanel.around(868, 62, 76, L), panel, &panel);
  // Closing hides the pointer as well as the panel, which is why the button can be made only after
  // the wheel.
  close.add<cancelbtn>().visible = s.wheel.arrow;
  panel.add<SpinBannerGuard>();
  s.panel = panel.ref();
  return s;
}

}  // namespace zubly::menu_ui
