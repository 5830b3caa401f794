/*
 * Notes the name of every clip asked for, in order, with "(none)" for a null one, then lets the
 * silent backend answer; `testClip` builds zero-filled clips to play.
 */
#pragma once
// An audio backend for tests: silent, and it remembers every clip played.
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

class RecordingAudio : public engine::SilentAudio {
 public:
  engine::VoiceId play(const engine::ClipPtr& clip, bool loop, engine::VoiceId previous) override {
    played.push_back(clip ? clip->name : "(none)");
    return SilentAudio::play(clip, loop, previous);
  }
  std::vector<std::string> played;
};

inline engine::ClipPtr testClip(const std::string& name, double seconds = 0.2) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  // The cast drops any fraction before the doubling, so the sample count is always even.
  c->samples.assign(static_cast<size_t>(seconds * engine::AudioClip::kSampleRate) * 2, 0);
  return c;
}
