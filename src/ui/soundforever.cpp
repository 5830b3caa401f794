/*
 * Finds its audio source and asks to outlive scene loads at creation; without a source the music
 * controls do nothing.
 */
#include "ui/soundforever.h"

#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void soundforever::onCreate() {
  music_ = object().get<engine::AudioSource>();
  game().keepAcrossScenes(object());
}

void soundforever::StartMusic() {
  if (music_ && !music_->isPlaying()) music_->play();
}

void soundforever::PlayMusic() {
  if (music_) music_->resume();
}

void soundforever::StopMusic() {
  if (music_) music_->pause();
}

// Null when nothing found carries the tag or the tagged object lacks this behaviour, so callers
// must check.
soundforever* findMusicPlayer(const engine::Game& game) {
  engine::Object* player = game.findWithTag(tags::kGameController);
  return player ? player->get<soundforever>() : nullptr;
}

}  // namespace zubly
