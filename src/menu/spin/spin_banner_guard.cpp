/*
 * Stops the spin's banner whenever its object goes out of view.
 */
#include "menu/spin/spin_banner_guard.h"

#include "menu/spin/spin_banner.h"

namespace zubly {

void SpinBannerGuard::onShownChanged(bool shown) {
  if (!shown) stopSpinBanner(game());
}

}  // namespace zubly
