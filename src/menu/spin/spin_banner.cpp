/*
 * Passes the spin's banner calls to the game's Adcontrol; without one, both do nothing.
 */
#include "menu/spin/spin_banner.h"

#include "rewards/adcontrol.h"

namespace zubly {

void requestSpinBanner(const engine::Game& game) {
  if (Adcontrol* ads = Adcontrol::instance(game)) ads->RequestBanner();
}

void stopSpinBanner(const engine::Game& game) {
  if (Adcontrol* ads = Adcontrol::instance(game)) ads->StopBannerAd();
}

}  // namespace zubly
