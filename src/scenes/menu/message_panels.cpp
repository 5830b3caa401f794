/*
 * Builds a message as a hidden tree of objects under the caller's parent. The chosen art picks a
 * Layout, which fixes where the ribbon, text and button row go, and the MessageDef decides which
 * of those pieces are made. What is left out keeps its default reference in the returned
 * MessagePanel. OK is wired here, while the button beside it gets a place, a click source and a
 * reference, and its action is left to the caller.
 */
#include "scenes/menu/message_panels.h"

#include <string>

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/cancelbtn.h"
#include "ui/language_text.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using ui::ArtFrame;
using ui::Place;

constexpr int L = kPopupLayer;

// Each art's view box and where its ribbon, text and button go, view-box units.
struct Layout {
  const char* art;
  ArtFrame frame;
  float ribbon[4];
  float text[4];
  float button[4];
};
constexpr Layout kNewRank{
    "art/menu/new_rank_panel.svg", {{720, 580}, 1}, {170, 4, 380, 66}, {70, 360, 580, 96}, {240, 472, 240, 80}};
// The all-zero ribbon here and in the dialog's layout means there is no room for a title, so a
// definition using either art should leave `title` null.
constexpr Layout kNoCoins{
    "art/menu/no_coins_panel.svg", {{640, 440}, 1}, {0, 0, 0, 0}, {250, 60, 342, 236}, {200, 327, 240, 80}};
constexpr Layout kSpinResult{
    "art/menu/spin_result_panel.svg", {{560, 420}, 1}, {120, 4, 320, 62}, {272, 128, 244, 120}, {160, 307, 240, 80}};
// The dialog's question and its two buttons (64 and 316 from the left).
constexpr Layout kDialog{
    "art/menu/dialog_panel.svg", {{620, 380}, 1}, {0, 0, 0, 0}, {50, 40, 520, 180}, {190, 258, 240, 80}};
// Between OK and the button beside it, view-box units.
constexpr float kButtonGap = 12;

const Layout& layoutOf(MessageArt art) {
  switch (art) {
    case MessageArt::NewRank: return kNewRank;
    case MessageArt::NoCoins: return kNoCoins;
    case MessageArt::SpinResult: return kSpinResult;
    case MessageArt::Dialog: return kDialog;
  }
  // Reached only by a value outside the enumeration, since the four arts return above.
  return kNoCoins;
}

Place placeOf(const ArtFrame& f, const float (&r)[4]) { return f.place(r[0], r[1], r[2], r[3], L); }

// The button row's place moved `dx` view-box units sideways.
Place buttonAt(const Layout& l, float dx) {
  return l.frame.place(l.button[0] + dx, l.button[1], l.button[2], l.button[3], L);
}

}  // namespace

// The three kinds of text share one place and one reference. If a definition gives more than one,
// their labels overlap and `m.text` names the last one built: the value label before the own text,
// the own text before the caption.
MessagePanel buildMessagePanel(engine::Game& game, engine::Object& parent, const MessageDef& def) {
  const Layout& l = layoutOf(def.art);
  MessagePanel m;
  engine::Object& panel = ui::panel(game, def.name, l.art, Place{{0, 0}, l.frame.size(), Anchor::Center, L}, &parent);
  if (def.title) m.title = captionLabel(game, def.title, 34, placeOf(l.frame, l.ribbon), &panel).ref();
  if (def.text) m.text = captionLabel(game, def.text, 28, placeOf(l.frame, l.text), &panel).ref();
  if (def.english) {
    engine::Object& text = ui::label(game, std::string(def.name) + "text", def.english, 28, placeOf(l.frame, l.text),
                                     &panel);
    // Without a Russian text the English one stands in for both languages.
    text.add<LanguageText>(def.english, def.russian ? def.russian : def.english);
    m.text = text.ref();
  }
  if (def.valueName) {
    engine::Object& value = ui::label(game, def.valueName, "", def.valueSize, placeOf(l.frame, l.text), &panel);
    value.get<engine::TextLabel>()->color = kGold;
    m.text = oneLine(value).ref();
  }
  // Half a button plus half the gap, so the pair stays centred where a lone OK would be. On the
  // new-rank art the shift is (240 + 12) / 2 = 126: OK covers 114 to 354 and the other button 366
  // to 606.
  const float shift = def.goIcon ? (l.button[2] + kButtonGap) / 2 : 0;
  engine::Object& ok = ui::button(game, std::string(def.name) + "ok", "art/ui/button_green.svg", buttonAt(l, -shift),
                                  "OK", &panel);
  ok.add<cancelbtn>().visible = panel.ref();
  ok.add<engine::BackButton>();
  m.ok = ok.ref();
  if (def.goIcon) {
    engine::Object& go = ui::iconButton(game, std::string(def.name) + "go", "art/ui/button_green.svg", def.goIcon,
                                        buttonAt(l, shift), 0.6f, &panel);
    giveClickSource(go);
    m.go = go.ref();
  }
  panel.setActive(false);
  m.panel = panel.ref();
  return m;
}

}  // namespace zubly::menu_ui
