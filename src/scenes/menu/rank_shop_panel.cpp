/*
 * Builds the rank shop: the current rank's card, the offer of the next rank, and the two purchase
 * messages. The texts start with the first two entries of the rank ladder, and the returned
 * references let the scene replace them and attach the purchase. Badges are not chosen here.
 * Mirrors added to the menu's own badges carry their shown state to copies on the current card and
 * in the new-rank message, so the menu's badges must exist before the shop is built.
 */
#include "scenes/menu/rank_shop_panel.h"

#include <string>

#include "menu/rank_ladder.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/message_panels.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/language_text.h"
#include "ui/shown_mirror.h"

namespace zubly::menu_ui {

namespace {

using ui::ArtFrame;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{880, 580}, 1};
constexpr ArtFrame kCard{{400, 150}, 1};
constexpr ArtFrame kNext{{380, 300}, 1};

// Copies of the menu's rank badges ("<prefix>1" ...), each shown exactly
// while the menu's badge of its rank is.
void badgeCopies(engine::Game& game, engine::Object& parent, const std::array<engine::ObjectRef, 10>& badges,
                 const std::string& prefix, const ui::Place& place) {
  // The index counts from 0 and ranks from 1, so badges[0] pairs with "rank1.svg". All ten copies
  // lie at the same place, which works because the mirrors let through just the one whose original
  // is shown.
  for (size_t i = 0; i < badges.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Object& badge = ui::image(game, prefix + n, "art/menu/rank" + n + ".svg", place, &parent);
    badge.setActive(false);
    // The mirror goes on the menu's badge and points at the copy, not the other way round. Two
    // sets of copies are made, so a badge ends up with two mirrors. If a reference leads to no
    // object, its copy simply stays hidden.
    if (engine::Object* shown = badges[i].get()) shown->add<ShownMirror>().target = badge.ref();
  }
}

// The current rank's card: the badge that the menu's rank card shows, the
// caption and the title.
void rankCard(engine::Game& game, engine::Object& panel, const std::array<engine::ObjectRef, 10>& badges, RankShop& s) {
  // The card covers 48 to 448 across the panel, and the next-rank card starts at 468, so 20 units
  // part them.
  engine::Object& card = ui::image(game, "shoprankcard", "art/menu/rank_panel.svg",
                                   kPanel.place(48, 196, kCard.viewBox.x, kCard.viewBox.y, L), &panel);
  badgeCopies(game, card, badges, "shopuro", kCard.around(80, 76, 104, L));
  ui::image(game, "shoprankicon", "art/ui/icon_rank.svg", kCard.around(132, 116, 30, L), &card);
  s.zvan1 = captionLabel(game, &CaptionLabels::zvan1, 22, kCard.place(160, 22, 218, 34, L), &card).ref();
  // Entry 0 of the ladder is rank 1; this title is a starting text that the scene can change
  // through `zvanopis2`.
  s.zvanopis2 = ui::label(game, "zvanopis2", ladder::kRanks[0].english, 28, kCard.place(160, 60, 218, 74, L), &card).ref();
}


// The number, title and price describe one rank and have to be changed together. They start at
// rank 2, which is entry 1 of the ladder. The whole offer hangs under one card, so hiding
// `nextlevelpanel` removes the buy button with it.
void nextRankCard(engine::Game& game, engine::Object& panel, RankShop& s) {
  engine::Object& card = ui::image(game, "nextlevelpanel", "art/menu/next_rank_panel.svg",
                                   kPanel.place(468, 192, kNext.viewBox.x, kNext.viewBox.y, L), &panel);
  s.zvan2 = captionLabel(game, &CaptionLabels::zvan2, 24, kNext.place(60, 2, 260, 40, L), &card).ref();
  ui::image(game, "nextrankicon", "art/ui/icon_rank.svg", kNext.around(82, 124, 56, L), &card);
  engine::Object& number = ui::label(game, "zvannum2", "2", 26, kNext.place(106, 142, 48, 48, L), &card);
  number.get<engine::TextLabel>()->bold = true;
  s.zvannum2 = oneLine(number).ref();
  s.zvan2opis2 =
      ui::label(game, "zvan2opis2", ladder::kRanks[1].english, 28, kNext.place(152, 70, 212, 122, L), &card).ref();
  ui::image(game, "priceicon", "art/ui/coin.svg", kNext.around(48, 242, 44, L), &card);
  engine::Object& price = ui::label(game, "price", std::to_string(ladder::kRanks[1].price), 30,
                                    kNext.place(78, 214, 118, 56, L), &card);
  price.get<engine::TextLabel>()->color = kGold;
  s.price = oneLine(price).ref();
  engine::Object& buy = ui::button(game, "buybtn", "art/ui/button_green.svg", kNext.place(208, 212, 156, 52, L), "",
                                   &card);
  // The label is centred on the button and carries both languages itself, so the caption follows
  // the language without the scene's help.
  oneLine(ui::label(game, "buytext", "Buy", 28, ui::Place{{0, 0}, {140, 44}, engine::Anchor::Center, L}, &buy))
      .add<LanguageText>("Buy", "Купить");
  giveClickSource(buy);
  s.buy = buy.ref();
  s.nextlevelpanel = card.ref();
}

}  // namespace

RankShop buildRankShop(engine::Game& game, const std::array<engine::ObjectRef, 10>& badges) {
  RankShop s;
  engine::Object& panel = menuPanel(game, {.name = "Shop",
                                           .art = "art/menu/shop_panel.svg",
                                           .frame = kPanel,
                                           .y = -12,
                                           .icon = "art/ui/icon_shop.svg",
                                           .iconAt = {440, 35},
                                           .close = "closeshop",
                                           .closeAt = {848, 62}});
  s.ranktext = captionLabel(game, &CaptionLabels::ranktext, 26, kPanel.place(64, 100, 752, 72, L), &panel).ref();
  // This place overlaps the next-rank card's price and buy button, which run from about 404 to 462
  // down the panel. Text set here shares that room while the card is shown.
  s.highlevel = ui::label(game, "highlevel", "", 32, kPanel.place(500, 392, 316, 70, L), &panel).ref();
  rankCard(game, panel, badges, s);
  nextRankCard(game, panel, s);

  // The button beside OK is handed on as `youbuyitgo` without an action; leading on to the battle
  // modes is left to the scene.
  const MessagePanel bought = buildMessagePanel(game, panel,
                                                {.name = "youbuyit",
                                                 .art = MessageArt::NewRank,
                                                 .title = &CaptionLabels::newzvanzag,
                                                 .text = &CaptionLabels::newzvanopis,
                                                 .goIcon = "art/ui/icon_play.svg"});
  s.youbuyit = bought.panel;
  s.newzvanzag = bought.title;
  s.newzvanopis = bought.text;
  s.youbuyitgo = bought.go;
  // The new-rank message shows the badge of the rank just bought.
  constexpr ArtFrame kMessage{{720, 580}, 1};
  // kMessage has to match the frame of the new-rank art in message_panels.cpp, or the badge drifts
  // from its spot. The centre at 360 is half of the 720 width. The badges use the popup layer, as
  // the message itself does.
  badgeCopies(game, *bought.panel.get(), badges, "newuro", kMessage.around(360, 226, 150, kPopupLayer));
  // No icon is given, so this message has OK alone, centred at 200 to 440 of its 640 units.
  const MessagePanel poor = buildMessagePanel(
      game, panel, {.name = "nocoin3", .art = MessageArt::NoCoins, .text = &CaptionLabels::nocoinshop});
  s.nocoin = poor.panel;
  s.nocoinshop = poor.text;
  s.panel = panel.ref();
  return s;
}

}  // namespace zubly::menu_ui
