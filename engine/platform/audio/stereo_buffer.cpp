/*
 * Sums mono tones into two float channels and converts the result to interleaved 16-bit samples.
 * Levels may pass full scale while mixing, since toSamples measures the peak and scales both
 * channels by one factor, which keeps their balance. Any fade therefore has to come before that
 * step.
 */
#include "platform/audio/stereo_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PanGains panGains(float gain, float pan) {
  // Maps pan to an angle from 0 to pi/2. The centre gives cos(pi/4) * sqrt(2) = 1, so both sides
  // get `gain` unchanged, while a hard pan gives about 1.41 on one side.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  return {gain * std::cos(angle) * std::numbers::sqrt2_v<float>, gain * std::sin(angle) * std::numbers::sqrt2_v<float>};
}

void StereoBuffer::addMono(const std::vector<float>& mono, size_t at, float gain, float pan, bool wrap) {
  const size_t n = frames();
  if (n == 0) return;
  const auto [gl, gr] = panGains(gain, pan);
  for (size_t i = 0; i < mono.size(); ++i) {
    size_t j = at + i;
    if (j >= n) {
      if (!wrap) break;
      // A remainder, as a tone longer than the loop can wrap more than once.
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
  // Runs backwards from the last frame, which gets 0: with n = 4 the gains are 0, 0.25, 0.5, 0.75.
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(n);
    size_t j = frames() - 1 - i;
    left[j] *= g;
    right[j] *= g;
  }
}

float peakScale(float loudest, float peak) { return loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0.0f; }

int16_t toPcm(float sample, float scale) {
  // Clamped before narrowing, so an overshoot can't wrap round to the opposite sign.
  return static_cast<int16_t>(std::clamp(std::lround(sample * scale * 32767.0f), -32767L, 32767L));
}

std::vector<int16_t> toSamples(const StereoBuffer& buffer, float peak) {
  const float scale = peakScale(buffer.peak(), peak);
  std::vector<int16_t> samples(buffer.frames() * AudioClip::kChannels);
  for (size_t i = 0; i < buffer.frames(); ++i) {
    samples[2 * i] = toPcm(buffer.left[i], scale);
    samples[2 * i + 1] = toPcm(buffer.right[i], scale);
  }
  return samples;
}

AudioClip toClip(std::string name, const StereoBuffer& buffer, float peak) {
  return AudioClip(std::move(name), toSamples(buffer, peak));
}

}  // namespace engine
