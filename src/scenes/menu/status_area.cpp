/*
 * Builds the menu's status display and hands back references to the parts that change. The coin
 * bar hangs from the screen's top left corner, while the rank card and the rating panel are
 * children of one column element, so they move and hide together. `buildStatusArea` works out the
 * column's size from both cards before placing them in it. The texts set here are only starting
 * values, and all rank badges begin hidden.
 */
#include "scenes/menu/status_area.h"

#include <string>

#include "menu/rank_ladder.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/save_files.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using ui::ArtFrame;
using ui::Place;

constexpr int L = kScreenLayer;
constexpr ArtFrame kCoinBar{{320, 88}, 0.9f};
constexpr ArtFrame kRankCard{{400, 150}, 0.8f};
constexpr ArtFrame kRating{{340, 184}, 0.8f};
constexpr float kColumnGap = 14;  // between the rank card and the rating
constexpr float kColumnY = 46;    // the column's centre above the screen's middle

void coinBar(engine::Game& game, StatusArea& s) {
  // A place is given by its centre and y grows upwards, so the bar is moved in by half its size
  // plus `kEdge`, and its y is negative below the top edge.
  const Place at{{kEdge + kCoinBar.size().x / 2, -(kEdge + kCoinBar.size().y / 2)}, kCoinBar.size(), Anchor::TopLeft, L};
  engine::Object& bar = ui::image(game, "coinbar", "art/menu/coin_bar.svg", at);
  ui::image(game, "coinicon", "art/ui/coin.svg", kCoinBar.around(44, 44, 72, L), &bar);
  s.text1 = oneLine(ui::label(game, "text1", std::to_string(defaults::kCoins), kCoinBar.font(36),
                              kCoinBar.place(92, 12, 208, 64, L), &bar))
                .ref();
}

void rankCard(engine::Game& game, engine::Object& column, float y, StatusArea& s) {
  engine::Object& card = ui::button(game, "rankcard", "art/menu/rank_panel.svg",
                                    Place{{0, y}, kRankCard.size(), Anchor::Center, L}, "", &column);
  // Makes one badge per rank, all in the same spot, so no more than one should be active. Rank r
  // goes to index r - 1, rank 1 to `uro[0]`. The array has ten slots and the index is not checked,
  // so the ladder has to stay within ranks 1 to 10, and each rank needs its own picture file.
  for (int r = ladder::kLowest; r <= ladder::kHighest; ++r) {
    const std::string n = std::to_string(r);
    engine::Object& badge = ui::image(game, "uro" + n, "art/menu/rank" + n + ".svg", kRankCard.around(80, 76, 104, L),
                                      &card);
    badge.setActive(false);
    s.uro[static_cast<size_t>(r - 1)] = badge.ref();
  }
  // The number overlaps the badge's lower right corner: the badge reaches 132 across and 128 down,
  // while this box starts at 108 and 92.
  engine::Object& number = ui::label(game, "zvannum", "1", kRankCard.font(26), kRankCard.place(108, 92, 48, 48, L),
                                     &card);
  number.get<engine::TextLabel>()->bold = true;
  s.zvannum = oneLine(number).ref();
  ui::image(game, "rankicon", "art/ui/icon_shop.svg", kRankCard.around(269, 39, 34, L), &card);
  // Number and title both start at the ladder's first entry, but no badge is shown to match;
  // whoever sets the rank has to update all three.
  s.nameuro = ui::label(game, "nameuro", ladder::kRanks[0].english, kRankCard.font(28),
                        kRankCard.place(160, 60, 218, 74, L), &card)
                  .ref();
  s.rankcard = card.ref();
}

void ratingPanel(engine::Game& game, engine::Object& column, float y, StatusArea& s) {
  engine::Object& panel = ui::image(game, "rating", "art/menu/rating_panel.svg",
                                    Place{{0, y}, kRating.size(), Anchor::Center, L}, &column);
  s.stat = captionLabel(game, &CaptionLabels::stat, kRating.font(24), kRating.place(120, 4, 204, 38, L), &panel).ref();
  s.nametop =
      captionLabel(game, &CaptionLabels::nametop, kRating.font(24), kRating.place(120, 52, 204, 38, L), &panel).ref();
  engine::Object& place = ui::label(game, "top", "???", kRating.font(36), kRating.place(120, 92, 202, 48, L), &panel);
  place.get<engine::TextLabel>()->color = kGold;
  s.top = oneLine(place).ref();
  ui::image(game, "winiicon", "art/ui/coin.svg", kRating.around(132, 157, 24, L), &panel);
  // Starts from the same default as `text1` in the coin bar, so the two amounts agree until one is
  // written.
  engine::Object& coins = ui::label(game, "wini", std::to_string(defaults::kCoins), kRating.font(22),
                                    kRating.place(150, 142, 174, 30, L), &panel);
  coins.get<engine::TextLabel>()->align = engine::TextAlign::Left;
  s.wini = oneLine(coins).ref();
}

}  // namespace

StatusArea buildStatusArea(engine::Game& game) {
  StatusArea s;
  coinBar(game, s);
  const float width = kRankCard.size().x;
  // With the present frames this is 120 + 14 + 147.2 = 281.2. The card's centre then lies at
  // (281.2 - 120) / 2 = 80.6 and the rating's at -67, which puts them flush with the column's top
  // and bottom and leaves exactly the gap between them.
  const float height = kRankCard.size().y + kColumnGap + kRating.size().y;
  engine::Object& column = ui::element(game, "leftcolumn",
                                       Place{{kEdge + width / 2, kColumnY}, {width, height}, Anchor::Left, L});
  rankCard(game, column, (height - kRankCard.size().y) / 2, s);
  ratingPanel(game, column, -(height - kRating.size().y) / 2, s);
  s.leftcolumn = column.ref();
  return s;
}

}  // namespace zubly::menu_ui
