/*
 * Shows the spin panel, plays the click through the audio source found at creation, then requests
 * the banner.
 */
#include "menu/spin/fortad.h"

#include "menu/spin/spin_banner.h"
#include "platform/object.h"
#include "ui/click_sound.h"
#include "ui/refs.h"

namespace zubly {

void fortAd::onCreate() { audio = object().get<engine::AudioSource>(); }

void fortAd::ShowSpinPanel() {
  setShown(visible, true);
  playClick(audio, click);
  requestSpinBanner(game());
}

}  // namespace zubly
