/*
 * Shapes single samples (distort, Crusher) and adds echoes to whole buffers. Both echo forms share
 * echoChannel, run on each side with its own delay; the looped form wraps its reads and repeats
 * the pass until the level settles.
 */
#include "platform/audio/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace engine {

float distort(float x, float amount) {
  if (amount <= 0) return x;
  float k = 1.0f + amount;
  // Dividing by tanh(k) maps an input of 1 back to 1.
  return std::tanh(k * x) / std::tanh(k);
}

Crusher::Crusher(int bits, int hold)
    : levels_(bits > 0 && bits < 16 ? static_cast<float>(1 << (bits - 1)) : 0), hold_(std::max(1, hold)) {}

float Crusher::process(float x) {
  // With a hold of 3, samples 0, 1 and 2 all give sample 0.
  if (count_++ % hold_ == 0) kept_ = x;
  if (levels_ <= 0) return kept_;
  return std::round(kept_ * levels_) / levels_;
}

float echoTail(const EchoDef& echo) {
  if (echo.mix <= 0) return 0;
  float fb = echoFeedback(echo);
  int repeats = 1;
  // With mix 0.5 and feedback 0.35 the level passes 0.003 after five steps, so repeats is 6; a
  // 0.12 s delay gives 0.72 s.
  for (float level = echo.mix; level > 0.003f && repeats < 40; level *= fb) ++repeats;
  return std::min(3.0f, repeats * echo.delay);
}

float echoFeedback(const EchoDef& echo) { return std::clamp(echo.feedback, 0.0f, 0.95f); }

size_t echoDelayFrames(const EchoDef& echo, int channel) {
  size_t d = std::max<size_t>(1, static_cast<size_t>(std::lround(echo.delay * AudioClip::kSampleRate)));
  return channel == 0 ? d : d + d / 9;
}

int loopedEchoPasses(size_t frames, size_t delay, float feedback) {
  if (feedback <= 0) return 1;
  // Each pass loses fb^(frames/delay) of the error.
  double perPass = std::max(1.0, static_cast<double>(frames) / static_cast<double>(delay));
  // Feedback 0.5 with four delays per buffer: 13.3 / 4 rounds up to 4, plus 1 makes 5 passes.
  int passes = 1 + static_cast<int>(std::ceil(std::log(1e-4) / std::log(feedback) / perPass));
  return std::min(passes, 20);
}

namespace {

// wet[n] = dry[n - d] + feedback * wet[n - d]; out = dry + mix * wet.
void echoChannel(std::vector<float>& dry, size_t d, float fb, float mix, bool looped) {
  const size_t n = dry.size();
  if (n == 0) return;
  std::vector<float> wet(n, 0.0f);
  const int passes = looped ? loopedEchoPasses(n, d, fb) : 1;
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < n; ++i) {
      if (!looped && i < d) continue;
      // Reducing d first keeps the unsigned sum from wrapping below zero when the delay exceeds
      // the buffer: n = 10, d = 13, i = 1 reads frame 8.
      size_t j = looped ? (i + n - d % n) % n : i - d;
      wet[i] = dry[j] + fb * wet[j];
    }
  }
  // Mixed in only now, because the passes above read the dry signal unaltered.
  for (size_t i = 0; i < n; ++i) dry[i] += mix * wet[i];
}

void echoBuffer(StereoBuffer& buffer, const EchoDef& echo, bool looped) {
  if (echo.mix <= 0) return;
  const float fb = echoFeedback(echo);
  echoChannel(buffer.left, echoDelayFrames(echo, 0), fb, echo.mix, looped);
  echoChannel(buffer.right, echoDelayFrames(echo, 1), fb, echo.mix, looped);
}

}  // namespace

void applyEcho(StereoBuffer& buffer, const EchoDef& echo) { echoBuffer(buffer, echo, false); }
void applyEchoLooped(StereoBuffer& buffer, const EchoDef& echo) { echoBuffer(buffer, echo, true); }

}  // namespace engine
