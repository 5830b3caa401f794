#pragma once
// An audio back end for tests: it plays nothing and remembers the name of
// every clip it was asked to play, in order ("(none)" for a missing clip).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace zubly::test {

class RecordingAudio : public engine::SilentAudio {
 public:
  engine::VoiceId play(const engine::ClipPtr& clip, bool loop, engine::VoiceId previous) override {
    played.push_back(clip ? clip->name : "(none)");
    return SilentAudio::play(clip, loop, previous);
  }
  int count(const std::string& name) const { return static_cast<int>(std::count(played.begin(), played.end(), name)); }

  std::vector<std::string> played;
};

}  // namespace zubly::test
