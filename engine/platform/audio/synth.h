#pragma once
// The sound-effect synthesiser: a sound is a few layered tones, each an
// oscillator with a pitch slide, vibrato, an envelope, a filter and some
// grit, mixed in stereo, optionally echoed, and normalised to a set peak.
// Rendering is deterministic: the same definition gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/effects.h"
#include "platform/audio/envelope.h"
#include "platform/audio/filter.h"
#include "platform/audio/stereo_buffer.h"
#include "platform/audio/waveform.h"

namespace engine {

struct ToneDef {
  Wave wave = Wave::Square;
  float duty = 0.5f;          // square: high share of a cycle (0..1)
  float start = 0.0f;         // seconds from the start of the sound
  float gate = 0.1f;          // seconds the note is held; the release follows
  float freq = 440.0f;        // Hz at the start (noise: rate of new values)
  float freqEnd = 0.0f;       // Hz the slide reaches; 0 = no slide
  float slide = 0.0f;         // seconds the slide takes; 0 = the whole gate
  float vibratoHz = 0.0f;     // vibrato rate
  float vibratoCents = 0.0f;  // vibrato depth either side (100 cents = a semitone)
  Envelope env;
  FilterDef filter;
  float drive = 0.0f;  // soft distortion, 0 = clean
  int crushBits = 0;   // amplitude resolution, 0 = full
  int crushHold = 1;   // frames each sample is held (rate reduction)
  float gain = 1.0f;   // linear level in the mix
  float pan = 0.0f;    // -1 left … 1 right
  uint32_t seed = 1;   // noise generator seed
  bool operator==(const ToneDef&) const = default;
};

struct SoundDef {
  std::vector<ToneDef> layers;
  EchoDef echo;
  float peak = 0.8f;  // loudest sample after normalising, share of full scale
};

// Seconds from the tone's own start until its envelope has released.
float toneSeconds(const ToneDef& tone);
// The tone alone, mono, from its own start (its `start`, `gain` and `pan`
// are the mixer's business and are not applied here).
std::vector<float> renderTone(const ToneDef& tone);
// Frames of the rendered sound: the longest layer and the echo's tail.
size_t soundFrames(const SoundDef& sound);
// Every layer mixed and echoed, not yet normalised.
StereoBuffer renderLayers(const SoundDef& sound);
AudioClip renderSound(std::string name, const SoundDef& sound);
// The same sound made on first use (its length is known at once).
ClipPtr deferredSound(std::string name, SoundDef sound);

}  // namespace engine
