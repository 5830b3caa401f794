#include "platform/audio/stereo_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void StereoBuffer::addMono(const std::vector<float>& mono, size_t at, float gain, float pan, bool wrap) {
  const size_t n = frames();
  if (n == 0) return;
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  float gl = gain * std::cos(angle) * std::numbers::sqrt2_v<float>;
  float gr = gain * std::sin(angle) * std::numbers::sqrt2_v<float>;
  for (size_t i = 0; i < mono.size(); ++i) {
    size_t j = at + i;
    if (j >= n) {
      if (!wrap) break;
      j %= n;
    }
    left[j] += gl * mono[i];
    right[j] += gr * mono[i];
  }
}

void StereoBuffer::add(const StereoBuffer& other, float gain) {
  size_t n = std::min(frames(), other.frames());
  for (size_t i = 0; i < n; ++i) {
    left[i] += gain * other.left[i];
    right[i] += gain * other.right[i];
  }
}

float StereoBuffer::peak() const {
  float p = 0;
  for (float v : left) p = std::max(p, std::fabs(v));
  for (float v : right) p = std::max(p, std::fabs(v));
  return p;
}

void StereoBuffer::fadeOut(float seconds) {
  size_t n = std::min(frames(), static_cast<size_t>(seconds * AudioClip::kSampleRate));
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(n);
    size_t j = frames() - 1 - i;
    left[j] *= g;
    right[j] *= g;
  }
}

AudioClip toClip(std::string name, const StereoBuffer& buffer, float peak) {
  AudioClip clip;
  clip.name = std::move(name);
  float loudest = buffer.peak();
  float scale = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0.0f;
  clip.samples.resize(buffer.frames() * AudioClip::kChannels);
  auto pcm = [scale](float v) {
    return static_cast<int16_t>(std::clamp(std::lround(v * scale * 32767.0f), -32767L, 32767L));
  };
  for (size_t i = 0; i < buffer.frames(); ++i) {
    clip.samples[2 * i] = pcm(buffer.left[i]);
    clip.samples[2 * i + 1] = pcm(buffer.right[i]);
  }
  return clip;
}

}  // namespace engine
