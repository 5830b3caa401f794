#pragma once
// The rank locks of the battle-mode selection. A lock opens at its rank or
// above: each lock method reads the number on the menu's rank label and, when
// it is at least the lock's rank, opens the lock of its mode; below it, it
// shows the message naming the rank that the mode needs. The rank is stored,
// so every lock the player's rank opens is open whenever the selection comes
// into view: a map once owned never has to be unlocked again. GoToShop leaves
// the selection for the rank shop.
#include "platform/behaviour.h"

namespace zubly {

class Openlevelwithrank : public engine::Behaviour {
 public:
  // The lock overlays of the second to fifth modes.
  engine::ObjectRef lockLevel1, lockLevel2, lockLevel3, lockLevel4;
  // The messages that the rank is too low, one per locked mode.
  engine::ObjectRef NoRank2, NoRank3, NoRank4, NoRank5;
  engine::ObjectRef zvannum;      // the menu's current rank number
  engine::ObjectRef SelectLevel;  // the mode selection
  engine::ObjectRef Shop;         // the rank shop

  void GoToShop();
  void leveltwoopen();
  void levelthreeopen();
  void levelfouropen();
  void levelfiveopen();

  // The selection (this behaviour's object) coming into view, the first time
  // or any later, opens the locks the rank owns before any of it is drawn.
  void onAttach() override { openOwnedLocks(); }
  void onShownChanged(bool shown) override;

 private:
  // Mode `mode`'s lock: opened at the mode's rank or above, else its message.
  void openAtRank(int mode, const engine::ObjectRef& lock, const engine::ObjectRef& noRank);
  void openOwnedLocks();
  // The number on the rank label; 0 when it shows no number.
  int rankShown() const;
};

}  // namespace zubly
