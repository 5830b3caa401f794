#pragma once
// The rank locks of the battle-mode selection. Each lock method compares the
// text of the menu's rank number label with one rank, as exact text: at that
// rank it opens the lock of its mode, at any other it shows the message that
// the rank does not match. Equality, not "at least": at rank 3 the second
// mode's lock stays closed. An opened lock stays open while the menu scene
// lives. GoToShop leaves the selection for the rank shop.
#include "platform/behaviour.h"

namespace zubly {

class Openlevelwithrank : public engine::Behaviour {
 public:
  // The lock overlays of the second to fifth modes.
  engine::ObjectRef lockLevel1, lockLevel2, lockLevel3, lockLevel4;
  // The messages that the rank does not match, one per locked mode.
  engine::ObjectRef NoRank2, NoRank3, NoRank4, NoRank5;
  engine::ObjectRef zvannum;      // the menu's current rank number
  engine::ObjectRef SelectLevel;  // the mode selection
  engine::ObjectRef Shop;         // the rank shop

  void GoToShop();
  void leveltwoopen();
  void levelthreeopen();
  void levelfouropen();
  void levelfiveopen();

 private:
  void openAtRank(const char* rank, const engine::ObjectRef& lock, const engine::ObjectRef& noRank);
};

}  // namespace zubly
