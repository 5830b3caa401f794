#pragma once
// The rank shop ("Shop"), opened from the rank card: the current rank's
// card (the menu's badge repeated, its title), the card offering the next rank ("nextlevelpanel": its number,
// title and price, and the room for its buy button), the highest-rank card
// beneath it, and the two messages of a purchase, hidden: the new rank
// ("youbuyit", with a button beside OK that leads on to the battle modes,
// "youbuyitgo") and too few coins ("nocoin3"; its caption is "nocoinshop").
// The buy button ("buybtn") lies inside `nextlevelpanel`, so it is gone at
// rank 10; the scene gives it the purchase.
#include <array>

#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct RankShop {
  engine::ObjectRef panel;
  engine::ObjectRef ranktext, zvan1, zvanopis2, zvan2, highlevel;
  engine::ObjectRef nextlevelpanel, zvannum2, zvan2opis2, price;
  engine::ObjectRef buy;
  engine::ObjectRef youbuyit, newzvanzag, newzvanopis, youbuyitgo;
  engine::ObjectRef nocoin, nocoinshop;  // the panel and its caption
};

// `badges` are the menu's rank badges (uro1 ... uro10), which the shop's
// card repeats.
RankShop buildRankShop(engine::Game& game, const std::array<engine::ObjectRef, 10>& badges);

}  // namespace zubly::menu_ui
