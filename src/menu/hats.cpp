/*
 * The picture changes first and the choice is stored after it, so a number that is no hat leaves
 * both alone and only clicks.
 */
#include "menu/hats.h"

#include "menu/hat_display.h"
#include "state/save_access.h"
#include "ui/click_sound.h"

namespace zubly {

void hats::onCreate() { audio = object().get<engine::AudioSource>(); }

void hats::onPointerUp() {
  if (showOnlyHat(*this, hat)) {
    const SaveFiles saves = saveFilesOf(game());
    if (saves.exists(files::kHat)) saves.replace(files::kHat, hat);
  }
  playClick(audio, click);
}

}  // namespace zubly
