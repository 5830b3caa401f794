/*
 * Swaps the play button for the stop button, sets the instruction in the stored language and shows
 * the flag that lets the wheel turn.
 */
#include "menu/spin/playfort.h"

#include "platform/object.h"
#include "state/language.h"
#include "state/save_access.h"
#include "ui/click_sound.h"
#include "ui/refs.h"

namespace zubly {

void playfort::onCreate() { audio = object().get<engine::AudioSource>(); }

void playfort::onPointerUp() {
  pipka = storedLanguage(game());
  setShown(btnplay, false);
  playClick(audio, click);
  setShown(btnstop, true);
  // With an unknown code the old instruction stays.
  if (std::optional<Language> language = languageOf(pipka))
    setLabel(text1, *language == Language::English ? kEnglish : kRussian);
  setShown(flag, true);
}

}  // namespace zubly
