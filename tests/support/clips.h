#pragma once
// Silent clips with a name and a length, for games under test.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace zubly::test {

inline engine::ClipPtr makeClip(const std::string& name, double seconds = 0.2) {
  size_t frames = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
  return std::make_shared<engine::AudioClip>(name, std::vector<int16_t>(frames * engine::AudioClip::kChannels, 0));
}

}  // namespace zubly::test
