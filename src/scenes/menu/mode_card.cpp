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
constexpr ModeName kNames[modes::kCount] = {
    {"Meadow", "Луг"},
    {"Beach", "Пляж"},
    {"Snowy hills", "Снежные холмы"},
    {"Castle yard", "Двор замка"},
    {"Night swamp", "Ночное болото"},
};
constexpr float kNameSize = 20;

engine::Object& ownText(engine::Game& game, const std::string& name, const ModeName& text, float size,
                        const Place& place, engine::Object& parent) {
  engine::Object& label = ui::label(game, name, text.english, size, place, &parent);
  label.add<LanguageText>(text.english, text.russian);
  return label;
}

// The go button's place: the calm field at the card's foot, which a lock's
// plate covers whole.
constexpr float kGoTop = 237;

void goButton(engine::Game& game, engine::Object& card, const std::string& n, ModeCard& c) {
  engine::Object& go = ui::button(game, "gobtn" + n, "art/ui/button_green.svg", kCard.place(16, kGoTop, 132, 44, L), "",
                                  &card);
  ownText(game, "gotext" + n, {"Play", "Играть"}, 24, Place{{0, 0}, {124, 40}, Anchor::Center, L}, go);
  // It leads away: a second finger or a double click does not pay again.
  go.setOneReleasePerShowing(true);
  giveClickSource(go);
  c.gobtn = go.ref();
}

// The veil is as wide as any screen; the ring sits where the go button was.
// While the battle loads it takes every touch, and the back key too: the
// panel stays until the battle comes.
void loadingIndicator(engine::Game& game, engine::Object& panel, engine::Object& card, const std::string& n, ModeCard& c) {
  engine::Object& veil = ui::element(game, "load" + n, Place{{0, 0}, {2400, 800}, Anchor::Center, kPopupLayer}, &panel);
  veil.add<TouchShield>();
  veil.add<engine::BackButton>();
  Place ring = kCard.around(82, kGoTop + 22, 56, kPopupLayer);
  ring.at = card.toWorld(ring.at) - panel.position().xy();
  ui::image(game, "loading" + n, "art/menu/loading.svg", ring, &veil).add<Spinner>();
  veil.setActive(false);
  c.load = veil.ref();
}

// What entering costs: the fee beside a coin, and under it, where the coins
// a player must hold are more than the fee, how many ("need 180").
void price(engine::Game& game, engine::Object& card, const modes::BattleMode& mode, const std::string& n) {
  ui::image(game, "modecoin" + n, "art/ui/coin.svg", kCard.around(30, 192, 26, L), &card);
  engine::Object& fee = ui::label(game, "fee" + n, std::to_string(modes::kEntryFee), 24,
                                  kCard.place(48, 176, 100, 32, L), &card);
  fee.get<engine::TextLabel>()->color = kGold;
  if (mode.minimum == modes::kEntryFee) return;
  const std::string minimum = std::to_string(mode.minimum);
  const std::string english = "need " + minimum, russian = "нужно " + minimum;
  ownText(game, "need" + n, {english.c_str(), russian.c_str()}, 16, kCard.place(12, 208, 140, 22, L), card);
}

void lock(engine::Game& game, engine::Object& card, const modes::BattleMode& mode, ModeCard& c) {
  const std::string rank = std::to_string(mode.rank);
  engine::Object& over = ui::button(game, "lockLevel" + std::to_string(mode.number - 1), "art/menu/lock_overlay.svg",
                                    Place{{0, 0}, kCard.size(), Anchor::Center, L}, "", &card);
  const std::string english = "Rank " + rank, russian = "Звание " + rank;
  ownText(game, "locktext" + std::to_string(mode.number), {english.c_str(), russian.c_str()}, 20,
          kCard.place(14, 232, 136, 54, L), over);
  giveClickSource(over);
  c.lock = over.ref();
}

}  // namespace

ModeCard buildModeCard(engine::Game& game, engine::Object& row, engine::Object& panel, int number) {
  const int index = number - 1;
  const modes::BattleMode& mode = modes::mode(number);
  const std::string n = std::to_string(number);
  ModeCard c;
  engine::Object& card = ui::image(game, "gamewindow" + n, "art/menu/mode_card.svg",
                                   kRow.place(kCardStep * static_cast<float>(index), 0, 164, 300, L), &row);
  ui::image(game, "modemap" + n, "art/menu/mode_map" + n + ".svg", kCard.place(10, 10, 144, 108, L), &card);
  // Every name at one size: a long one takes a second line, not a smaller face.
  ownText(game, "modename" + n, kNames[index], kNameSize, kCard.place(12, 122, 140, 50, L), card);
  price(game, card, mode, n);
  goButton(game, card, n, c);
  loadingIndicator(game, panel, card, n, c);
  if (mode.rank > 1) lock(game, card, mode, c);
  c.window = card.ref();
  return c;
}

}  // namespace zubly::menu_ui
