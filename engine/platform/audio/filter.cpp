#include "platform/audio/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace engine {

Filter::Filter(const FilterDef& def, float seconds) : def_(def), seconds_(seconds) {
  k_ = 1.0f / std::max(0.1f, def.resonance);
  tune(def.cutoff);
}

void Filter::tune(float hz) {
  constexpr float kRate = AudioClip::kSampleRate;
  hz = std::clamp(hz, 10.0f, 0.45f * kRate);
  if (std::fabs(hz - tunedHz_) < 0.5f) return;  // skip tan() while the cutoff holds
  tunedHz_ = hz;
  float g = static_cast<float>(std::tan(std::numbers::pi * hz / kRate));
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::process(float x, float t) {
  if (def_.mode == FilterMode::Off) return x;
  // The sweep is retuned every 8 samples: tan() per sample buys nothing audible.
  if (def_.cutoffEnd > 0 && seconds_ > 0 && (count_++ & 7) == 0) {
    float u = std::clamp(t / seconds_, 0.0f, 1.0f);
    tune(def_.cutoff * std::pow(def_.cutoffEnd / def_.cutoff, u));
  }
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (def_.mode) {
    case FilterMode::LowPass: return v2;
    case FilterMode::BandPass: return k_ * v1;  // unity gain at the centre whatever the Q
    case FilterMode::HighPass: return x - k_ * v1 - v2;
    case FilterMode::Off: break;
  }
  return x;
}

}  // namespace engine
