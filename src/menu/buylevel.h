#pragma once
// The rank shop's buy button. On release it buys the rank above the one in
// the rank file when the coin file holds its price (both files read afresh,
// never the labels): the coins and the new rank are written as one money
// move, and the shop and the rank card show it, with the next rank on
// offer. One press buys one rank at most, even with coins for more. Nothing
// bought shows the too-few-coins message; a purchase that cannot be written
// shows `saveerror` and changes nothing. The labels, badges and the coin label are the
// menu's view (menu_view.h), shared with the menu controller.
#include <cstdint>
#include <memory>
#include <string>

#include "menu/menu_view.h"
#include "platform/behaviour.h"

namespace zubly {

class buylevel : public engine::Behaviour {
 public:
  std::shared_ptr<const MenuView> view;  // the rank labels and the coin label
  engine::ObjectRef nocoin;              // the too-few-coins message
  engine::ObjectRef youbuyit;            // the new-rank message
  engine::ObjectRef saveerror;           // the line that says the coins could not be saved

  void onPointerUp() override;

 private:
  void buy(int rank);

  int32_t coin = 0;   // the coins read from the coin file during a purchase
  std::string pipka;  // the language code read during a purchase
  bool can = false;   // no rank bought yet in this press
};

}  // namespace zubly
