// Interface, fighter and outcome sounds.
#include "sound/sound_presets.h"

#include "platform/audio/sequencer.h"

namespace zubly::presets {

using engine::Envelope;
using engine::FilterDef;
using engine::FilterMode;
using engine::SoundDef;
using engine::ToneDef;
using engine::Wave;

namespace {

// A struck note: a quick rise and a fall over `decay` seconds, nothing held.
Envelope hit(float decay, float attack = 0.001f) { return {attack, decay}; }
// noteNumber's result is dereferenced straight away, so the name must be one it can read: a
// letter, an optional sharp and an octave, as in "F#4".
float hz(const char* note) { return engine::noteHz(*engine::noteNumber(note)); }

}  // namespace

// The presets are tables laid out by hand; the formatter leaves them as they
// are.
// clang-format off
SoundDef click() {
  // The sine's drop from 1500 to 700 Hz is the body of the click; the few milliseconds of
  // band-passed noise on top give it an edge.
  return {.layers = {{.wave = Wave::Sine, .gate = 0.03f, .freq = 1500, .freqEnd = 700,
                      .env = {0.001f, 0.035f, 0.0f, 0.01f}},
                     {.wave = Wave::Noise, .gate = 0.006f, .freq = 44100, .env = hit(0.006f, 0.0005f),
                      .filter = {FilterMode::BandPass, 3500, 0, 1.2f}, .gain = 0.35f, .seed = 7}},
          .peak = 0.45f};
}

// The triangle starts an octave below the square, 165 against 330 Hz, and gives the cry its
// weight; the noise only marks the onset.
SoundDef damage() {
  // A falling buzzy blip through a closing resonant filter reads as "oof".
  return {.layers = {{.wave = Wave::Square, .duty = 0.35f, .gate = 0.16f, .freq = 330, .freqEnd = 150,
                      .env = {0.005f, 0.05f, 0.6f, 0.08f},
                      .filter = {FilterMode::LowPass, 1400, 450, 2.5f}},
                     {.wave = Wave::Triangle, .gate = 0.16f, .freq = 165, .freqEnd = 80,
                      .env = {0.004f, 0.1f, 0.4f, 0.08f}, .gain = 0.7f},
                     {.wave = Wave::Noise, .gate = 0.02f, .freq = 44100, .env = hit(0.04f),
                      .filter = {FilterMode::LowPass, 1200}, .gain = 0.5f, .seed = 3}},
          .peak = 0.8f};
}

// Both layers slide down by more than two octaves, the square an octave under the saw. They share
// one vibrato and one envelope so that they move as a single voice; changing these in one layer
// only would pull the two apart.
SoundDef dead() {
  return {.layers = {{.wave = Wave::Saw, .gate = 0.9f, .freq = 523, .freqEnd = 98, .vibratoHz = 6,
                      .vibratoCents = 70, .env = {0.01f, 0.2f, 0.8f, 0.25f},
                      .filter = {FilterMode::LowPass, 2400, 350, 1.5f}},
                     {.wave = Wave::Square, .gate = 0.9f, .freq = 261, .freqEnd = 49, .vibratoHz = 6,
                      .vibratoCents = 70, .env = {0.01f, 0.2f, 0.8f, 0.25f},
                      .filter = {FilterMode::LowPass, 1200, 250}, .gain = 0.35f}},
          .peak = 0.8f};
}

SoundDef splash() {
  // The impact is a broad burst whose low-pass closes from 5000 to 500 Hz, with a narrower band
  // sinking from 1200 to 400 Hz. The seeds differ so that the two layers are not the same noise.
  SoundDef s{.layers = {{.wave = Wave::Noise, .gate = 0.05f, .freq = 44100,
                         .env = {0.003f, 0.35f, 0.0f, 0.1f},
                         .filter = {FilterMode::LowPass, 5000, 500, 0.9f}, .seed = 11},
                        {.wave = Wave::Noise, .gate = 0.2f, .freq = 44100, .env = {0.01f, 0.3f, 0.0f, 0.1f},
                         .filter = {FilterMode::BandPass, 1200, 400, 3.0f}, .gain = 0.6f, .seed = 12}},
             .peak = 0.8f};
  // Bubbles: short rising bloops after the impact.
  const float starts[] = {0.06f, 0.13f, 0.21f, 0.28f};
  // Each bubble starts higher and ends lower than the one before: the first rises from 350 to 1100
  // Hz, the last from 530 to 830 Hz. Odd and even ones sit on opposite sides.
  for (int i = 0; i < 4; ++i)
    s.layers.push_back({.wave = Wave::Sine, .start = starts[i], .gate = 0.04f, .freq = 350.0f + 60 * i,
                        .freqEnd = 1100.0f - 90 * i, .env = hit(0.05f, 0.002f), .gain = 0.45f,
                        .pan = i % 2 ? 0.4f : -0.4f});
  return s;
}

SoundDef starSound() {
  SoundDef s{.echo = {0.09f, 0.4f, 0.45f}, .peak = 0.85f};
  const char* notes[] = {"C6", "E6", "G6", "C7", "E7", "G7", "C8"};
  for (int i = 0; i < 7; ++i) {
    // The pan crosses from one side to the other in seven steps, from -0.6 to -0.6 + 0.2 * 6 =
    // 0.6; another number of notes needs another step size.
    float at = 0.055f * i, pan = -0.6f + 0.2f * i;
    s.layers.push_back({.wave = Wave::Square, .duty = 0.25f, .start = at, .gate = 0.05f, .freq = hz(notes[i]),
                        .env = {0.002f, 0.18f, 0.0f, 0.05f}, .gain = 0.6f, .pan = pan});
    // The octave below the same note, on the opposite side, so the pair starts wide apart, meets
    // in the centre at i = 3 and crosses over.
    s.layers.push_back({.wave = Wave::Triangle, .start = at, .gate = 0.05f, .freq = hz(notes[i]) / 2,
                        .env = {0.002f, 0.2f, 0.0f, 0.05f}, .gain = 0.4f, .pan = -pan});
  }
  // A high shimmer over the whole jingle.
  s.layers.push_back({.wave = Wave::Sine, .gate = 0.5f, .freq = 4186, .vibratoHz = 11, .vibratoCents = 40,
                      .env = {0.05f, 0.4f, 0.2f, 0.2f}, .gain = 0.12f});
  return s;
}

// The notes of starSound() backwards without its top C8, and slower, one every 70 ms instead of
// 55.
SoundDef endStarSound() {
  SoundDef s{.echo = {0.12f, 0.45f, 0.5f}, .peak = 0.7f};
  const char* notes[] = {"G7", "E7", "C7", "G6", "E6", "C6"};
  for (int i = 0; i < 6; ++i) {
    // Only the last note is held longer and given an end frequency; 0.94 of its pitch is a sag of
    // about a semitone.
    bool last = i == 5;
    s.layers.push_back({.wave = Wave::Triangle, .start = 0.07f * i, .gate = last ? 0.2f : 0.05f,
                        .freq = hz(notes[i]), .freqEnd = last ? hz(notes[i]) * 0.94f : 0.0f,
                        .env = {0.002f, 0.2f, 0.0f, 0.15f}, .gain = 0.8f - 0.11f * i,
                        .pan = i % 2 ? 0.3f : -0.3f});
    // The gains fall with i, which makes the fade: this layer goes from 0.3 to 0.1 and the
    // triangle from 0.8 to 0.25. With more than eight notes both formulas would drop below zero.
    s.layers.push_back({.wave = Wave::Square, .duty = 0.125f, .start = 0.07f * i, .gate = 0.04f,
                        .freq = hz(notes[i]), .env = hit(0.12f), .gain = 0.3f - 0.04f * i});
  }
  return s;
}

SoundDef win() {
  SoundDef s{.echo = {0.15f, 0.3f, 0.25f}, .peak = 0.8f};
  const char* run[] = {"C5", "E5", "G5"};
  for (int i = 0; i < 3; ++i) {
    // The 0.09 s gate and the 0.03 s release together fill the 0.12 s step, so each note ends as
    // the next begins.
    s.layers.push_back({.wave = Wave::Square, .start = 0.12f * i, .gate = 0.09f, .freq = hz(run[i]),
                        .env = {0.004f, 0.05f, 0.7f, 0.03f}, .filter = {FilterMode::LowPass, 3500}});
    s.layers.push_back({.wave = Wave::Saw, .start = 0.12f * i, .gate = 0.09f, .freq = hz(run[i]) / 2,
                        .env = {0.004f, 0.05f, 0.7f, 0.03f}, .filter = {FilterMode::LowPass, 2500},
                        .gain = 0.45f});
  }
  // The held top note over a major chord, bass and a cymbal.
  const float top = 0.36f;
  // The chord starts at 3 * 0.12 = 0.36 s, the step after G5, and so lands in the rhythm of the
  // run. If the run's spacing or length changes, top has to change with it.
  s.layers.push_back({.wave = Wave::Square, .start = top, .gate = 0.7f, .freq = hz("C6"), .vibratoHz = 5.5f,
                      .vibratoCents = 25, .env = {0.01f, 0.1f, 0.75f, 0.3f},
                      .filter = {FilterMode::LowPass, 4000}});
  // These fill the chord between the C3 bass and the C6 on top. The side is chosen by the first
  // letter, so any note that does not begin with E goes to the side of G5.
  for (const char* n : {"E5", "G5"})
    s.layers.push_back({.wave = Wave::Square, .duty = 0.25f, .start = top, .gate = 0.7f, .freq = hz(n),
                        .env = {0.01f, 0.2f, 0.6f, 0.3f}, .gain = 0.35f, .pan = n[0] == 'E' ? -0.4f : 0.4f});
  s.layers.push_back({.wave = Wave::Triangle, .start = top, .gate = 0.7f, .freq = hz("C3"),
                      .env = {0.005f, 0.2f, 0.7f, 0.3f}, .gain = 0.8f});
  s.layers.push_back({.wave = Wave::Noise, .start = top, .gate = 0.02f, .freq = 44100, .env = hit(0.8f),
                      .filter = {FilterMode::HighPass, 5000}, .gain = 0.35f, .seed = 21});
  return s;
}

SoundDef lose() {
  // Four falling notes, each opening like a muted trombone; the last sags.
  SoundDef s{.peak = 0.75f};
  // Each note is a semitone below the one before.
  const char* notes[] = {"G4", "F#4", "F4", "E4"};
  for (int i = 0; i < 4; ++i) {
    bool last = i == 3;
    // The 0.22 s gate plus the 0.12 s release slightly outlasts the 0.32 s step, so the notes run
    // into each other without a gap.
    float gate = last ? 0.9f : 0.22f, f = hz(notes[i]);
    // The "wah" is the low-pass opening from 400 to 1800 Hz within the note; on the last it
    // reaches only 900 Hz, which keeps the ending dull. The vibrato depth is set on every note,
    // but a rate of 0 leaves the first three steady.
    s.layers.push_back({.wave = Wave::Saw, .start = 0.32f * i, .gate = gate, .freq = f,
                        .freqEnd = last ? f * 0.93f : 0.0f, .vibratoHz = last ? 5.0f : 0.0f,
                        .vibratoCents = 40, .env = {0.02f, 0.1f, 0.8f, 0.12f},
                        .filter = {FilterMode::LowPass, 400, last ? 900.0f : 1800.0f, 3.0f}});
    // 0.465 is half of the saw's 0.93, so this layer stays an octave below while the last note
    // sags; change the two factors together.
    s.layers.push_back({.wave = Wave::Triangle, .start = 0.32f * i, .gate = gate, .freq = f / 2,
                        .freqEnd = last ? f * 0.465f : 0.0f, .env = {0.02f, 0.1f, 0.8f, 0.12f},
                        .gain = 0.5f});
  }
  return s;
}

// clang-format on

}  // namespace zubly::presets
