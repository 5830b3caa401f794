#pragma once
// The outcome panel's button: on release it banks the coins the panel shows
// into the coin file, goes back to the main menu and asks the ad service for
// an interstitial. A label that is not a number banks nothing, and the way
// home is the same. When the coins cannot be written (a full disk) the
// battle stays, the panel shows `saveerror` and OK can be pressed again.
// Shown, it announces the menu as the scene coming next.
#include <cstdint>

#include "platform/behaviour.h"
#include "platform/object_ref.h"

namespace zubly {

class finishgame : public engine::Behaviour {
 public:
  engine::ObjectRef cointext;   // the panel's coin amount
  engine::ObjectRef saveerror;  // the line that says the coins could not be saved

  void onPointerUp() override;
  // The panel's showing says the menu comes next, so a frontend can
  // rasterise its pictures while the player reads the outcome.
  void onAttach() override;  // first shown
  void onShownChanged(bool shown) override;

 private:
  int32_t coin = 0;       // the balance after banking
  int32_t skokocoin = 0;  // the amount read from cointext
};

}  // namespace zubly
