/*
 * Keeps voices as countdowns in game time, with no sound made: play stores the clip's length,
 * update runs it down and erases the voice at zero. Ids start at 1, so 0 means no voice.
 */
#include "platform/audio/audio_backend.h"

namespace engine {

VoiceId SilentAudio::play(const ClipPtr& clip, bool loop, VoiceId previous) {
  voices_.erase(previous);
  if (!clip) return 0;
  VoiceId id = next_++;
  voices_[id] = Voice{clip->seconds(), loop};
  return id;
}

void SilentAudio::pause(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudio::resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

bool SilentAudio::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused && !allPaused_;
}

void SilentAudio::update(double seconds) {
  if (allPaused_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // A looping or paused voice keeps its time, so a loop lasts until stopped.
    if (!v.paused && !v.loop) v.left -= seconds;
    it = v.left <= 0 ? voices_.erase(it) : std::next(it);
  }
}

}  // namespace engine
