/*
 * Returns the spin's objects to their state before a spin, then rereads the stored language for
 * the label and stops the banner.
 */
#include "menu/spin/finishfortbtn.h"

#include "menu/spin/spin_banner.h"
#include "state/language.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

void finishfortbtn::onPointerUp() {
  setShown(flag, false);
  setShown(visible, false);
  setShown(visible2, false);
  setShown(arrow, false);
  setShown(btnstop, false);
  setShown(btnplay, true);
  pipka = storedLanguage(game());
  // A code that names no language leaves the label's text unchanged.
  if (std::optional<Language> language = languageOf(pipka))
    setLabel(text1, *language == Language::English ? kEnglish : kRussian);
  stopSpinBanner(game());
}

}  // namespace zubly
