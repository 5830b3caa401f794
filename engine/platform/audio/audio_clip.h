#pragma once
// A sound held in memory as 16-bit signed stereo PCM at 44.1 kHz.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  std::string name;
  std::vector<int16_t> samples;  // interleaved left, right

  double seconds() const { return static_cast<double>(samples.size()) / (kSampleRate * kChannels); }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
