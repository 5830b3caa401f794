#include "platform/audio/waveform.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Polynomial band-limited step: the correction near a jump of the naive
// wave at phase 0 (t in cycles, dt the phase step).
double polyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

float waveValue(Wave wave, double phase, double step, float duty) {
  phase = wrap(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Wave::Saw: return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, step));
    case Wave::Square: {
      double d = duty <= 0.01f ? 0.01 : duty >= 0.99f ? 0.99 : duty;
      double v = phase < d ? 1.0 : -1.0;
      v += polyBlep(phase, step) - polyBlep(wrap(phase - d), step);
      // Centre the wave so narrow duties carry no constant offset.
      return static_cast<float>(v - (2.0 * d - 1.0));
    }
    case Wave::Noise: return 0;
  }
  return 0;
}

float NoiseSource::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

}  // namespace engine
