#pragma once
// Floating-point stereo working buffer of the synthesiser, and its final
// conversion to a 16-bit clip.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// The two channels' gains of a mono signal at `gain`, panned -1 left … 1
// right with equal power.
struct PanGains {
  float left, right;
};
PanGains panGains(float gain, float pan);

struct StereoBuffer {
  std::vector<float> left, right;  // full scale is ±1

  explicit StereoBuffer(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  size_t frames() const { return left.size(); }
  // Adds a mono signal from frame `at`, panned (-1 left … 1 right, equal
  // power). With `wrap`, what runs past the end continues at the start.
  void addMono(const std::vector<float>& mono, size_t at, float gain, float pan, bool wrap = false);
  void add(const StereoBuffer& other, float gain);
  float peak() const;
  // Fades the last `seconds` linearly to silence (no click at the end).
  void fadeOut(float seconds);
};

// Scales the buffer so its loudest sample reaches `peak` (0..1 of full scale)
// and writes it as interleaved 16-bit stereo. A silent buffer stays silent.
AudioClip toClip(std::string name, const StereoBuffer& buffer, float peak);
std::vector<int16_t> toSamples(const StereoBuffer& buffer, float peak);
// The two halves of that: the factor that brings `loudest` to `peak` (0 for
// silence), and one scaled sample as 16 bits.
float peakScale(float loudest, float peak);
int16_t toPcm(float sample, float scale);

}  // namespace engine
