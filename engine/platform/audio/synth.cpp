#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr size_t kControlFrames = 8;  // samples between pitch updates

// Instantaneous frequency: an exponential slide, then vibrato on top.
double toneHz(const ToneDef& tone, double t) {
  double hz = tone.freq;
  if (tone.freqEnd > 0 && tone.freq > 0) {
    double len = tone.slide > 0 ? tone.slide : std::max(1e-4f, tone.gate);
    double u = std::min(1.0, t / len);
    hz = tone.freq * std::pow(tone.freqEnd / tone.freq, u);
  }
  if (tone.vibratoHz > 0 && tone.vibratoCents != 0) {
    double cents = tone.vibratoCents * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
    hz *= std::exp2(cents / 1200.0);
  }
  return hz;
}

}  // namespace

float toneSeconds(const ToneDef& tone) { return tone.env.length(std::max(0.0f, tone.gate)); }

std::vector<float> renderTone(const ToneDef& tone) {
  size_t frames = static_cast<size_t>(std::ceil(toneSeconds(tone) * kRate));
  std::vector<float> out(frames);
  Filter filter(tone.filter, toneSeconds(tone));
  Crusher crusher(tone.crushBits, tone.crushHold);
  NoiseSource noise(tone.seed);
  float noiseValue = noise.next();
  const bool crush = tone.crushBits > 0 || tone.crushHold > 1;
  double phase = 0, step = 0;
  for (size_t i = 0; i < frames; ++i) {
    float t = static_cast<float>(i / kRate);
    // Pitch moves slowly next to the sample rate: update it every few samples.
    if (i % kControlFrames == 0) step = toneHz(tone, t) / kRate;
    float x;
    if (tone.wave == Wave::Noise) {
      x = noiseValue;
      phase += step;
      // A new random value each cycle: low rates give a coarse, pitched hiss.
      if (phase >= 1.0) {
        phase -= std::floor(phase);
        noiseValue = noise.next();
      }
    } else {
      x = waveValue(tone.wave, phase, step, tone.duty);
      phase += step;
      phase -= std::floor(phase);
    }
    x = filter.process(x, t);
    x = distort(x, tone.drive);
    if (crush) x = crusher.process(x);
    out[i] = x * tone.env.level(t, tone.gate);
  }
  return out;
}

size_t soundFrames(const SoundDef& sound) {
  float seconds = 0;
  for (const ToneDef& tone : sound.layers) seconds = std::max(seconds, tone.start + toneSeconds(tone));
  seconds += echoTail(sound.echo);
  return static_cast<size_t>(std::ceil(seconds * kRate)) + 1;
}

StereoBuffer renderLayers(const SoundDef& sound) {
  StereoBuffer mix(soundFrames(sound));
  for (const ToneDef& tone : sound.layers) {
    size_t at = static_cast<size_t>(std::lround(std::max(0.0f, tone.start) * kRate));
    mix.addMono(renderTone(tone), at, tone.gain, tone.pan);
  }
  applyEcho(mix, sound.echo);
  return mix;
}

static std::vector<int16_t> renderSoundSamples(const SoundDef& sound) {
  StereoBuffer mix = renderLayers(sound);
  mix.fadeOut(0.004f);  // the last echo may be cut: end on silence, not a click
  return toSamples(mix, sound.peak);
}

AudioClip renderSound(std::string name, const SoundDef& sound) {
  return AudioClip(std::move(name), renderSoundSamples(sound));
}

ClipPtr deferredSound(std::string name, SoundDef sound) {
  const size_t frames = soundFrames(sound);
  // A sound takes milliseconds: it is made whole once begun.
  return std::make_shared<const AudioClip>(
      std::move(name), frames, [sound = std::move(sound)](const StopToken&) -> std::optional<std::vector<int16_t>> {
        return renderSoundSamples(sound);
      });
}

}  // namespace engine
