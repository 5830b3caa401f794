#include "scenes/prefabs/battle_hud.h"

#include "arena/twobtngo.h"
#include "battle_end/doublevideo.h"
#include "battle_end/dounlecoin.h"
#include "battle_end/finishgame.h"
#include "fighters/btnposition.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/scene_hold.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/health_display.h"
#include "scenes/prefabs/save_error_line.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/vocabulary.h"
#include "ui/backmenu.h"
#include "ui/cancelbtn.h"
#include "ui/justsound.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

// Canvas units. Thumbs rest at the bottom corners: run buttons on the left,
// jump and fire on the right.
constexpr float kControl = 150;
constexpr float kControlY = 110;
constexpr int kHudLayer = 5;
constexpr int kPanelLayer = 20;
// The abort button rests in the top-right corner and glides there from
// above the screen.
constexpr float kAbortSize = 80;
constexpr engine::Vec2 kAbortAt{-60, -60};
constexpr engine::Vec2 kAbortFrom{-60, 80};

engine::Object& control(engine::Game& game, const char* name, const char* art, Anchor anchor, float x) {
  engine::Object& b = ui::button(game, name, art, Place{{x, kControlY}, {kControl, kControl}, anchor, kHudLayer});
  b.add<btnposition>();
  return b;
}

void addClick(engine::Game& game, engine::Object& button) {
  button.add<engine::AudioSource>();
  button.add<justsound>().click = game.clips().get("click");
}

// A result panel: caption on top, a coin row, a collect button and a
// double-coins button.
engine::Object& resultPanel(engine::Game& game, const char* name, const char* caption, const char* coins,
                            const char* doubleCaption, BattleHud& hud, bool won) {
  // The camera replaces the caption in the stored language; this one stands
  // when no language is stored.
  const char* fallback = won ? "You won" : "Oops... you died";
  engine::Object& panel = ui::image(game, name, "art/ui/panel.svg",
                                    Place{{0, 0}, {640, 480}, Anchor::Center, kPanelLayer});
  Place text{{0, 150}, {560, 90}, Anchor::Center, kPanelLayer};
  engine::Object& title = ui::label(game, caption, fallback, 64, text, &panel);
  // The longest caption ("They are cheaters") keeps to one line, drawn smaller.
  title.get<engine::TextLabel>()->minFontSize = 40;
  ui::image(game, "coinicon", "art/ui/coin.svg", Place{{-70, 30}, {90, 90}, Anchor::Center, kPanelLayer}, &panel);
  engine::Object& amount = ui::label(game, coins, "0", 72, Place{{60, 30}, {200, 100}, Anchor::Center, kPanelLayer},
                                     &panel);
  // The chests' coins, already in the coin file, on a line of their own.
  engine::Object& chest = ui::label(game, won ? "chestwin" : "chestloss", "", 28,
                                    Place{{0, -40}, {560, 40}, Anchor::Center, kPanelLayer}, &panel);
  chest.get<engine::TextLabel>()->color = {1.0f, 0.84f, 0.3f, 1};
  chest.setActive(false);
  hud.chestlines[won ? 0 : 1] = chest.ref();
  // OK banks the coins on the way home; the double-coins offer sits beside
  // it, smaller and flat, as the second choice.
  engine::Object& collect = ui::button(game, "collect", won ? "art/ui/button_green.svg" : "art/ui/button.svg",
                                       Place{{-120, -150}, {260, 96}, Anchor::Center, kPanelLayer}, "OK", &panel);
  auto& banking = collect.add<finishgame>();
  banking.cointext = amount.ref();
  // A failed banking says so in the caption's place.
  banking.saveerror = buildSaveErrorLine(game, "saveerror", title, 24).ref();
  collect.add<engine::BackButton>();
  collect.setOneReleasePerShowing(true);  // it banks and leaves: once
  engine::Object& twice = ui::button(game, names::kDoubleCoins, "art/ui/button_ghost.svg",
                                     Place{{150, -150}, {210, 70}, Anchor::Center, kPanelLayer}, "", &panel);
  ui::image(game, "videoicon", "art/ui/icon_video.svg", Place{{-72, 0}, {44, 44}, Anchor::Center, kPanelLayer}, &twice);
  engine::Object& twiceCaption = ui::label(game, doubleCaption, "double coins", 22,
                                           Place{{22, 0}, {140, 60}, Anchor::Center, kPanelLayer}, &twice);
  auto& doubling = twice.add<dounlecoin>();
  doubling.cointext = amount.ref();
  doubling.me = twice.ref();
  twice.add<doublevideo>();
  addClick(game, twice);
  (won ? hud.pobelatext : hud.proigrtext) = title.ref();
  (won ? hud.textwin : hud.textfalse) = amount.ref();
  (won ? hud.morecointrue : hud.morecoinfalse) = twiceCaption.ref();
  panel.setActive(false);
  return panel;
}

// The abort button and its question; the panel is named after the field of
// the buttons that show and hide it. The button glides into its corner from
// above the screen as the battle starts; released, it shows the question
// over a veil that dims the battle and holds it still (no fighter moves, no
// timer runs, the controls take nothing), and "no" takes both away again.
void abortQuestion(engine::Game& game, BattleHud& hud) {
  engine::Object& veil = ui::image(game, "veil", "art/ui/veil.svg",
                                   Place{{0, 0}, ui::kCoverAll, Anchor::Center, kPanelLayer + 1});
  veil.add<engine::SceneHold>();  // the battle stands still while the question is open
  game.putInOverlay(veil);
  veil.setActive(false);
  engine::Object& panel = ui::image(game, "visible", "art/ui/panel.svg",
                                    Place{{0, 0}, {600, 400}, Anchor::Center, kPanelLayer + 1});
  Place question{{0, 70}, {520, 180}, Anchor::Center, kPanelLayer + 1};
  hud.canceltext = ui::label(game, "canceltext", "Abort a fight and accept defeat?", 40, question, &panel).ref();
  engine::Object& yes = ui::button(game, "yes", "art/ui/button_red.svg",
                                   Place{{-130, -110}, {220, 90}, Anchor::Center, kPanelLayer + 1}, "OK", &panel);
  yes.add<backmenu>();
  yes.setOneReleasePerShowing(true);
  engine::Object& no = ui::button(game, "no", "art/ui/button_green.svg",
                                  Place{{130, -110}, {220, 90}, Anchor::Center, kPanelLayer + 1}, "X", &panel);
  no.add<cancelbtn>().visible = panel.ref();
  no.add<cancelbtn>().visible = veil.ref();
  no.add<engine::BackButton>();
  game.putInOverlay(panel);
  panel.setActive(false);

  engine::Object& corner = ui::element(game, "abortplace", Place{kAbortAt, {1, 1}, Anchor::TopRight});
  engine::Object& abort = ui::button(game, "abort", "art/ui/icon_close.svg",
                                     Place{kAbortFrom, {kAbortSize, kAbortSize}, Anchor::TopRight, kHudLayer});
  auto& glide = abort.add<twobtngo>();
  glide.who = corner.ref();
  glide.visible = panel.ref();
  glide.restartflag = veil.ref();
  abort.add<engine::BackButton>();
  addClick(game, abort);
  hud.abort = abort.ref();
  hud.abortQuestion = panel.ref();
  hud.veil = veil.ref();
}

}  // namespace

BattleHud buildBattleHud(engine::Game& game) {
  BattleHud hud;
  hud.btnleft = control(game, "btnleft", "art/ui/btn_left.svg", Anchor::BottomLeft, 110).ref();
  hud.btnright = control(game, "btnright", "art/ui/btn_right.svg", Anchor::BottomLeft, 290).ref();
  hud.jumpbtn = control(game, "jumpbtn", "art/ui/btn_jump.svg", Anchor::BottomRight, -290).ref();
  hud.firebtn = control(game, "firebtn", "art/ui/btn_fire.svg", Anchor::BottomRight, -110).ref();
  hud.health = buildHeroHealth(game).ref();
  abortQuestion(game, hud);
  hud.win = resultPanel(game, "win", "pobelatext", "textwin", "morecointrue", hud, true).ref();
  hud.gameover = resultPanel(game, "gameover", "proigrtext", "textfalse", "morecoinfalse", hud, false).ref();
  return hud;
}

}  // namespace zubly
