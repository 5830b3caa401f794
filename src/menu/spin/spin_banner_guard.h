#pragma once
// Sits on the spin panel: the panel closed by any way (its ✕, the back key,
// anything that hides it) stops the spin's banner, as the wheel's stop
// does, so the banner never stays over the menu or what follows it.
#include "platform/component.h"

namespace zubly {

class SpinBannerGuard : public engine::Component {
 public:
  void onShownChanged(bool shown) override;
};

}  // namespace zubly
