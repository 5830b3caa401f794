#pragma once
// Silent clips with a name and a length, for games under test.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace zubly::test {

inline engine::ClipPtr makeClip(const std::string& name, double seconds = 0.2) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(static_cast<size_t>(seconds * engine::AudioClip::kSampleRate) * engine::AudioClip::kChannels, 0);
  return clip;
}

}  // namespace zubly::test
