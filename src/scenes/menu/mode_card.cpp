/*
 * Builds one battle mode's card and hands back the references that the mode selection wires.
 * Picture, name, price, go button and lock hang under the card, while the loading veil hangs under
 * the whole panel so that it can cover more than its own card. The go button and the lock get no
 * action here. Names and art paths are formed from the mode's number, which counts from 1, while
 * the tables count from 0.
 */
#include "scenes/menu/mode_card.h"

#include <string>

#include "menu/battle_modes.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/language_text.h"
#include "ui/spinner.h"
#include "ui/touch_shield.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using ui::ArtFrame;
using ui::Place;

constexpr int L = kPanelLayer;
constexpr ArtFrame kCard{{164, 300}, 1};
// The cards' row, and the step from one card to the next along it.
constexpr ArtFrame kRow{{856, 300}, 1};
// A card is 164 wide, so 10 units stay free between neighbours; the fifth card starts at 4 * 174 =
// 696.
constexpr float kCardStep = 174;

// The modes' names, after their maps.
struct ModeName {
  const char* english;
  const char* russian;
};
// Indexed by mode number minus 1. Raising modes::kCount without adding a row here still compiles
// and leaves null names for the new mode.
constexpr ModeName kNames[modes::kCount] = {
    {"Meadow", "Луг"},
    {"Beach", "Пляж"},
    {"Snowy hills", "Снежные холмы"},
    {"Castle yard", "Двор замка"},
    {"Night swamp", "Ночное болото"},
};

engine::Object& ownText(engine::Game& game, const std::string& name, const ModeName& text, float size,
                        const Place& place, engine::Object& parent) {
  engine::Object& label = ui::label(game, name, text.english, size, place, &parent);
  label.add<LanguageText>(text.english, text.russian);
  return label;
}

// The button is built without its script; the mode selection adds that later through `c.gobtn`.
void goButton(engine::Game& game, engine::Object& card, const std::string& n, ModeCard& c) {
  engine::Object& go = ui::button(game, "gobtn" + n, "art/ui/button_green.svg", kCard.place(16, 228, 132, 44, L), "",
                                  &card);
  ownText(game, "gotext" + n, {"Play", "Играть"}, 24, Place{{0, 0}, {124, 40}, Anchor::Center, L}, go);
  giveClickSource(go);
  c.gobtn = go.ref();
}

// The veil is as wide as any screen; the ring sits where the go button was.
void loadingIndicator(engine::Game& game, engine::Object& panel, engine::Object& card, const std::string& n, ModeCard& c) {
  engine::Object& veil = ui::element(game, "load" + n, Place{{0, 0}, {2400, 800}, Anchor::Center, kPopupLayer}, &panel);
  veil.add<TouchShield>();
  Place ring = kCard.around(82, 252, 60, kPopupLayer);
  // The ring is placed in card units but belongs to the veil, which is centred on the panel. Going
  // through world coordinates and taking off the panel's position turns the card's point into an
  // offset from the panel's centre. The card must therefore already hang in its final row, and
  // moving it afterwards would leave the ring behind. Across, 82 is the go button's middle: 16 +
  // 132 / 2.
  ring.at = card.toWorld(ring.at) - panel.position().xy();
  ui::image(game, "loading" + n, "art/menu/loading.svg", ring, &veil).add<Spinner>();
  veil.setActive(false);
  c.load = veil.ref();
}

// The object's number is one below the rank it names: mode 2 gets "lockLevel1" with "locktext2"
// reading "Rank 2". The overlay has the card's full size, so it covers the go button too.
void lock(engine::Game& game, engine::Object& card, int number, ModeCard& c) {
  const std::string rank = std::to_string(number);
  engine::Object& over = ui::button(game, "lockLevel" + std::to_string(number - 1), "art/menu/lock_overlay.svg",
                                    Place{{0, 0}, kCard.size(), Anchor::Center, L}, "", &card);
  const std::string english = "Rank " + rank, russian = "Звание " + rank;
  ownText(game, "locktext" + rank, {english.c_str(), russian.c_str()}, 20, kCard.place(14, 208, 136, 78, L), over);
  giveClickSource(over);
  c.lock = over.ref();
}

}  // namespace

// `number` must lie in 1 to modes::kCount, because it indexes kNames unchecked.
ModeCard buildModeCard(engine::Game& game, engine::Object& row, engine::Object& panel, int number) {
  const int index = number - 1;
  const std::string n = std::to_string(number);
  ModeCard c;
  engine::Object& card = ui::image(game, "gamewindow" + n, "art/menu/mode_card.svg",
                                   kRow.place(kCardStep * static_cast<float>(index), 0, 164, 300, L), &row);
  ui::image(game, "modemap" + n, "art/menu/mode_map" + n + ".svg", kCard.place(10, 10, 144, 108, L), &card);
  oneLine(ownText(game, "modename" + n, kNames[index], 24, kCard.place(12, 126, 140, 36, L), card));
  ui::image(game, "modecoin" + n, "art/ui/coin.svg", kCard.around(32, 188, 30, L), &card);
  engine::Object& minimum = ui::label(game, "minimum" + n, std::to_string(modes::mode(number).minimum), 26,
                                      kCard.place(52, 168, 98, 40, L), &card);
  minimum.get<engine::TextLabel>()->color = kGold;
  goButton(game, card, n, c);
  loadingIndicator(game, panel, card, n, c);
  // The first mode has no lock, so its `lock` reference stays at its default and callers take
  // locks from the second card on.
  if (number > 1) lock(game, card, number, c);
  c.window = card.ref();
  return c;
}

}  // namespace zubly::menu_ui
