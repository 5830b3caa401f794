#pragma once
// The hat-advertisement panel of the wardrobe, which offers the hats for
// watching an advertisement. Its button shows a rewarded video whose reward
// hides every shown panel tagged "Adpanel" (the ad service); this panel is
// put away by nothing else, so the moment it is put away is the moment the
// hats are unlocked, and the unlock is stored so it stays away.
#include "platform/behaviour.h"

namespace zubly {

class adhat : public engine::Behaviour {
 public:
  engine::ObjectRef adhat2;  // the panel, hidden once the hats are unlocked

  // The panel's own flag went off while it was shown: the hats are unlocked.
  // Hiding a parent (closing the wardrobe) is no unlock.
  void onShownChanged(bool shown) override;

 private:
  void openhats();
};

}  // namespace zubly
