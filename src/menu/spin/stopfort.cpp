/*
 * Runs a stop in timed steps: a release at 0 s stops the wheel at 0.5 s and shows the result at
 * 1.6 s.
 */
#include "menu/spin/stopfort.h"

#include "menu/spin/spin_banner.h"
#include "platform/object.h"
#include "ui/click_sound.h"
#include "ui/refs.h"

namespace zubly {

void stopfort::onCreate() { audio = object().get<engine::AudioSource>(); }

void stopfort::onPointerUp() {
  schedule(&stopfort::after3second, kStopDelay);
  setShown(thisbtn, false);
}

void stopfort::after3second() {
  if (pizda) {
    setShown(flag, false);
    setShown(arrow, true);
    schedule(&stopfort::show, kResultDelay);
    // Blocks further stops until show() has run.
    pizda = false;
    playClick(audio, click);
  }
  stopSpinBanner(game());
}

void stopfort::show() {
  setShown(success, true);
  pizda = true;
}

}  // namespace zubly
