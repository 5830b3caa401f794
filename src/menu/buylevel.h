#pragma once
// The rank shop's buy button. On release it buys the rank above the one in
// the rank file when the coin file holds its price (both files read afresh,
// never the labels): the coins and the new rank are written as one money
// move, and the shop and the rank card show it, with the next rank on
// offer. One press buys one rank at most, even with coins for more. Nothing
// bought shows the too-few-coins message; a purchase that cannot be written
// shows `saveerror` and changes nothing. The labels and badges are the menu
// controller's (rank_labels.h); `mon` is the menu's coin label.
#include <cstdint>
#include <string>

#include "menu/rank_labels.h"
#include "platform/behaviour.h"

namespace zubly {

class buylevel : public engine::Behaviour, public RankLabels {
 public:
  engine::ObjectRef mon;       // the menu's coin label
  engine::ObjectRef nocoin;    // the too-few-coins message
  engine::ObjectRef youbuyit;  // the new-rank message
  engine::ObjectRef saveerror; // the line that says the coins could not be saved

  void onPointerUp() override;

 private:
  void buy(int rank);

  int32_t coin = 0;   // the coins read from the coin file during a purchase
  std::string pipka;  // the language code read during a purchase
  bool can = false;   // no rank bought yet in this press
};

}  // namespace zubly
