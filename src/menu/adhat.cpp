/*
 * Turns the panel's own hiding into a stored unlock.
 */
#include "menu/adhat.h"

#include "platform/object.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

void adhat::onShownChanged(bool shown) {
  if (!shown && !object().activeSelf()) openhats();
}

void adhat::openhats() {
  // With 1 stored, the menu's start-up hides the offer.
  saveFilesOf(game()).replace(files::kHatAd, std::to_string(1));
  setShown(adhat2, false);
}

}  // namespace zubly
