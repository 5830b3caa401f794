// Shots, blades, blasts and the props' sounds.
#include "sound/sound_presets.h"

#include <algorithm>

namespace zubly::presets {

using engine::Envelope;
using engine::FilterMode;
using engine::SoundDef;
using engine::ToneDef;
using engine::Wave;

namespace {
// Takes the decay first although Envelope takes the attack first: hit(0.25f, 0.002f) rises in 2 ms
// and falls over 0.25 s.
Envelope hit(float decay, float attack = 0.001f) { return {attack, decay}; }
}  // namespace

// The presets are tables laid out by hand; the formatter leaves them as they
// are.
// clang-format off
SoundDef gun1Boom() {
  // Quick falling square, a hiss of powder and a low thump under it.
  return {.layers = {{.wave = Wave::Square, .gate = 0.09f, .freq = 1200, .freqEnd = 180,
                      .env = {0.001f, 0.1f, 0.0f, 0.03f}, .drive = 1.5f, .gain = 0.8f},
                     {.wave = Wave::Noise, .gate = 0.03f, .freq = 44100, .env = hit(0.07f),
                      .filter = {FilterMode::LowPass, 6000, 800}, .gain = 0.8f, .seed = 31},
                     {.wave = Wave::Sine, .gate = 0.08f, .freq = 160, .freqEnd = 50, .env = hit(0.12f),
                      .gain = 0.9f}},
          .peak = 0.85f};
}

SoundDef gun3Boom() {
  // The thump is the sine's fall from 260 to 55 Hz, with noise that darkens along with it. The
  // quiet square goes the other way, up an octave from 700 to 1400 Hz, and gives the launch its
  // pop.
  return {.layers = {{.wave = Wave::Sine, .gate = 0.18f, .freq = 260, .freqEnd = 55, .env = hit(0.25f, 0.002f),
                      .drive = 0.8f},
                     {.wave = Wave::Noise, .gate = 0.05f, .freq = 44100, .env = hit(0.22f, 0.002f),
                      .filter = {FilterMode::LowPass, 1500, 300}, .gain = 0.8f, .seed = 32},
                     {.wave = Wave::Square, .duty = 0.125f, .gate = 0.06f, .freq = 700, .freqEnd = 1400,
                      .env = hit(0.06f, 0.002f), .gain = 0.25f}},
          .peak = 0.85f};
}

SoundDef gun4Boom() {
  // The whoosh comes from the band-pass sweeping up from 500 to 3000 Hz over noise with a soft 30
  // ms attack. The driven saw is the roar, and the coarser noise, crushed to 6 bits, roughens it.
  return {.layers = {{.wave = Wave::Noise, .gate = 0.25f, .freq = 44100, .env = {0.03f, 0.35f, 0.0f, 0.1f},
                      .filter = {FilterMode::BandPass, 500, 3000, 1.5f}, .seed = 33},
                     {.wave = Wave::Saw, .gate = 0.25f, .freq = 110, .freqEnd = 70, .env = hit(0.3f, 0.01f),
                      .filter = {FilterMode::LowPass, 600}, .drive = 2.0f, .gain = 0.6f},
                     {.wave = Wave::Noise, .gate = 0.2f, .freq = 3000, .env = hit(0.25f, 0.005f),
                      .crushBits = 6, .gain = 0.3f, .seed = 34}},
          .peak = 0.85f};
}

// The saw keeps an octave below the square at both ends of the slide, 1100 to 160 Hz against 2200
// to 320. Only the square has the fast vibrato, so the two layers waver against each other.
SoundDef gun5Boom1() {
  return {.layers = {{.wave = Wave::Square, .duty = 0.25f, .gate = 0.14f, .freq = 2200, .freqEnd = 320,
                      .vibratoHz = 30, .vibratoCents = 80, .env = {0.001f, 0.16f, 0.0f, 0.03f},
                      .gain = 0.8f},
                     {.wave = Wave::Saw, .gate = 0.14f, .freq = 1100, .freqEnd = 160, .env = hit(0.16f),
                      .gain = 0.4f, .pan = 0.2f}},
          .peak = 0.8f};
}

// Built like gun5Boom1() but lower and bit-crushed. Its second layer is again an octave down,
// panned to -0.2 where the first shot's is at 0.2, so the two shots lean to opposite sides.
SoundDef gun5Boom2() {
  return {.layers = {{.wave = Wave::Saw, .gate = 0.16f, .freq = 1700, .freqEnd = 250,
                      .env = {0.001f, 0.18f, 0.0f, 0.03f}, .crushBits = 5, .crushHold = 2, .gain = 0.8f},
                     {.wave = Wave::Square, .gate = 0.16f, .freq = 850, .freqEnd = 125, .env = hit(0.18f),
                      .gain = 0.4f, .pan = -0.2f}},
          .peak = 0.8f};
}

// The slow attack and the band rising from 600 to 3200 Hz make the noise swell like a passing
// blade instead of striking.
SoundDef swing() {
  // Shorter than the 0.3 s between swings, so repeats do not pile up.
  return {.layers = {{.wave = Wave::Noise, .gate = 0.12f, .freq = 44100, .env = {0.07f, 0.12f, 0.0f, 0.05f},
                      .filter = {FilterMode::BandPass, 600, 3200, 2.5f}, .seed = 41},
                     {.wave = Wave::Sine, .gate = 0.12f, .freq = 180, .freqEnd = 330,
                      .env = {0.06f, 0.1f, 0.0f, 0.05f}, .gain = 0.15f}},
          .peak = 0.6f};
}

// The band sweeps down here, from 2200 to 450 Hz, where swing() sweeps up, so the two blades can
// be told apart by ear. The faint triangle adds a metallic edge.
SoundDef botSwing() {
  return {.layers = {{.wave = Wave::Noise, .gate = 0.1f, .freq = 44100, .env = {0.05f, 0.14f, 0.0f, 0.05f},
                      .filter = {FilterMode::BandPass, 2200, 450, 3.0f}, .seed = 42},
                     {.wave = Wave::Triangle, .gate = 0.08f, .freq = 1760, .freqEnd = 1500,
                      .env = hit(0.1f, 0.02f), .gain = 0.08f}},
          .peak = 0.55f};
}

// A variant outside 1 to 5 is clamped, so 0 plays as 1 and 9 as 5. k then runs from 0 to 4, and
// each step makes the blast longer, deeper and duller: from variant 1 to 5 the roar's decay grows
// from 0.55 to 0.87 s, its filter starts at 2000 instead of 3200 Hz, and the thump at 61 instead
// of 85 Hz.
SoundDef blast(int variant) {
  // Five flavours of one explosion: noise roar, sub thump, crackle.
  const float k = static_cast<float>(std::clamp(variant, 1, 5) - 1);
  // A blast uses this seed and the next one, so steps of 3 keep the variants' noises apart: 50 and
  // 51 for variant 1, 62 and 63 for variant 5.
  const uint32_t seed = 50 + static_cast<uint32_t>(k) * 3;
  // The crackle enters 30 ms after the roar, and its pan depends on the variant: -0.5 for 1, 0 for
  // 3 and 0.5 for 5. k has to be a float, or k / 4 would lose the quarters.
  return {.layers = {{.wave = Wave::Noise, .gate = 0.06f, .freq = 44100,
                      .env = {0.002f, 0.55f + 0.08f * k, 0.0f, 0.2f},
                      .filter = {FilterMode::LowPass, 3200 - 300 * k, 150, 0.8f}, .drive = 1.2f, .seed = seed},
                     {.wave = Wave::Sine, .gate = 0.1f, .freq = 85 - 6 * k, .freqEnd = 28,
                      .env = hit(0.45f + 0.05f * k, 0.002f), .drive = 1.5f, .gain = 1.1f},
                     {.wave = Wave::Noise, .start = 0.03f, .gate = 0.02f, .freq = 900 + 200 * k,
                      .env = hit(0.25f + 0.05f * k), .filter = {FilterMode::HighPass, 800}, .crushBits = 6,
                      .gain = 0.35f, .pan = k / 4 - 0.5f, .seed = seed + 1}},
          .peak = 0.9f};
}

// The triangle follows the sine exactly an octave higher, 840 to 380 Hz over 420 to 190, so the
// two are heard as one pitch.
SoundDef kick() {
  // A bonk: a falling sine with a click on top.
  return {.layers = {{.wave = Wave::Sine, .gate = 0.06f, .freq = 420, .freqEnd = 190, .env = hit(0.14f)},
                     {.wave = Wave::Triangle, .gate = 0.06f, .freq = 840, .freqEnd = 380, .env = hit(0.1f),
                      .gain = 0.3f},
                     {.wave = Wave::Noise, .gate = 0.004f, .freq = 44100, .env = hit(0.01f, 0.0005f),
                      .filter = {FilterMode::LowPass, 3000}, .gain = 0.4f, .seed = 61}},
          .peak = 0.7f};
}

SoundDef kolo() {
  // A small bell: an inharmonic partial makes it ring like metal.
  SoundDef s{.echo = {0.1f, 0.3f, 0.25f}, .peak = 0.7f};
  for (float start : {0.0f, 0.08f}) {
    // The second strike, 80 ms later, is an octave above the first. Comparing with 0 is exact here
    // because start comes straight from the list's 0.0f.
    float f = start == 0 ? 1318.5f : 2637.0f;
    s.layers.push_back({.wave = Wave::Sine, .start = start, .gate = 0.01f, .freq = f,
                        .env = {0.002f, 0.5f, 0.0f, 0.2f}});
    // 2.76 is no whole multiple, which gives the metallic ring: 1318.5 Hz gets a partial near 3639
    // Hz. It dies away sooner than the main tone, as high partials do in a struck bell.
    s.layers.push_back({.wave = Wave::Sine, .start = start, .gate = 0.01f, .freq = f * 2.76f,
                        .env = {0.001f, 0.2f, 0.0f, 0.1f}, .gain = 0.3f});
    // A fifth above the strike's main tone, with a decay between those of the other two layers.
    s.layers.push_back({.wave = Wave::Sine, .start = start, .gate = 0.01f, .freq = f * 1.5f,
                        .env = {0.002f, 0.35f, 0.0f, 0.15f}, .gain = 0.4f});
  }
  return s;
}

// Two notes, B5 and then E6, a fourth higher. The second starts at 0.075 s, just after the first
// one's 0.07 s gate, and only the second has a long decay to ring out.
SoundDef coin() {
  return {.layers = {{.wave = Wave::Square, .gate = 0.07f, .freq = 987.8f, .env = {0.001f, 0.06f, 0.7f, 0.01f}},
                     {.wave = Wave::Square, .start = 0.075f, .gate = 0.25f, .freq = 1318.5f,
                      .env = {0.001f, 0.35f, 0.0f, 0.1f}}},
          .peak = 0.6f};
}

// Kept to a few milliseconds so that ticks in quick succession stay separate.
SoundDef spin() {
  return {.layers = {{.wave = Wave::Square, .gate = 0.008f, .freq = 2400, .env = hit(0.02f, 0.0005f)},
                     {.wave = Wave::Noise, .gate = 0.004f, .freq = 44100, .env = hit(0.01f, 0.0005f),
                      .filter = {FilterMode::HighPass, 3000}, .gain = 0.6f, .seed = 71}},
          .peak = 0.5f};
}

// clang-format on

}  // namespace zubly::presets
