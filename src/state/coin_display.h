#pragma once
// What shows the player's coins in the running scene (the menu's
// controller, on the object tagged "MainCamera"), told the new balance when
// coins come in from outside its own panels: a rewarded video's pay.
#include <cstdint>

namespace zubly {

class CoinDisplay {
 public:
  virtual ~CoinDisplay() = default;
  // The coin file holds `coins` now: show them, and redraw what depends on
  // them (the rating).
  virtual void showCoins(int32_t coins) = 0;
};

}  // namespace zubly
