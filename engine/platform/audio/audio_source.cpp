/*
 * Forwards to the game's audio backend, keeping the last voice id so that a replay replaces the
 * old voice and detaching silences it.
 */
#include "platform/audio/audio_source.h"

#include "platform/game.h"

namespace engine {

void AudioSource::play() { voice_ = game().audio().play(clip, loop, voice_); }
void AudioSource::pause() { game().audio().pause(voice_); }
void AudioSource::resume() { game().audio().resume(voice_); }
bool AudioSource::isPlaying() const { return voice_ && game().audio().isPlaying(voice_); }
void AudioSource::onDetach() {
  if (voice_) game().audio().stop(voice_);
}

}  // namespace engine
