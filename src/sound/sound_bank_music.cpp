// The game's music: a cheerful 16-bar loop in C major at 132 bpm, written
// for the step sequencer as lead, arpeggio, bass and drums.
#include <array>
#include <string>

#include "sound/sound_bank.h"

namespace zubly {

using engine::Envelope;
using engine::FilterMode;
using engine::Song;
using engine::Track;
using engine::Wave;

namespace {

constexpr int kBars = 16;
constexpr int kStepsPerBar = 16;  // sixteenth notes

// The score is laid out by hand, a bar or a voice a line; the formatter
// leaves it as it is.
// clang-format off
struct Chord {
  const char* root;  // note letter(s) without octave, e.g. "A"
  int third;         // semitones above the root: 4 major, 3 minor
};

// One chord per bar: an eight-bar verse and an eight-bar turn that ends on
// the dominant, leading back into bar one.
constexpr std::array<Chord, kBars> kChords = {{{"C", 4}, {"G", 4}, {"A", 3}, {"F", 4},
                                               {"C", 4}, {"G", 4}, {"F", 4}, {"G", 4},
                                               {"F", 4}, {"G", 4}, {"E", 3}, {"A", 3},
                                               {"D", 3}, {"G", 4}, {"C", 4}, {"G", 4}}};

// The tune in eighth notes, one bar per line.
constexpr std::array<const char*, kBars> kMelody = {
    "G4 C5 E5 G5 . E5 C5 E5", "D5 . B4 D5 G5 . - -",   "A4 C5 E5 A5 . G5 E5 C5",
    "F5 . E5 D5 C5 . A4 -",   "G4 C5 E5 G5 . A5 G5 E5", "D5 E5 F5 G5 . F5 E5 D5",
    "C5 . A4 C5 F5 . E5 D5",  "D5 . . . B4 . - -",      "A5 . C6 A5 . G5 F5 .",
    "G5 . B5 G5 . F5 D5 .",   "E5 . G5 E5 . D5 B4 .",   "A4 C5 E5 . A5 . G5 E5",
    "F5 . A5 F5 D5 . F5 A5",  "G5 . F5 E5 D5 . B4 D5", "C5 E5 G5 C6 . G5 E5 .",
    "D5 . G5 . B4 . D5 -"};

int rootNote(const Chord& chord, int octave) {
  return *engine::noteNumber(std::string(chord.root) + std::to_string(octave));
}

Track lead() {
  Track t{.voice = {.wave = Wave::Square, .freq = 440, .vibratoHz = 5.5f, .vibratoCents = 12,
                    .env = {0.005f, 0.12f, 0.55f, 0.06f}, .filter = {FilterMode::LowPass, 4500},
                    .gain = 0.34f, .pan = 0.1f},
          .gate = 0.85f,
          .echoSend = 0.4f};
  for (int bar = 0; bar < kBars; ++bar) t.pattern(bar * kStepsPerBar, kMelody[bar], 2);
  return t;
}

Track arpeggio() {
  Track t{.voice = {.wave = Wave::Square, .duty = 0.125f, .env = {0.002f, 0.08f, 0.3f, 0.03f},
                    .gain = 0.13f, .pan = -0.35f},
          .gate = 0.7f};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    int root = rootNote(chord, 4);
    const int up[] = {0, chord.third, 7, 12, 7, chord.third};  // up and down the chord
    for (int s = 0; s < kStepsPerBar; ++s)
      t.notes.push_back({bar * kStepsPerBar + s, 1, engine::noteHz(root + up[s % 6]), s % 4 ? 0.7f : 1.0f});
  }
  return t;
}

Track bass() {
  Track t{.voice = {.wave = Wave::Square, .duty = 0.25f, .env = {0.003f, 0.1f, 0.6f, 0.04f},
                    .filter = {FilterMode::LowPass, 800, 0, 1.2f}, .gain = 0.5f},
          .gate = 0.6f};
  for (int bar = 0; bar < kBars; ++bar) {
    std::string low = std::string(kChords[bar].root) + "2", high = std::string(kChords[bar].root) + "3";
    // Octave-jumping eighths; the last bar walks up into the loop's start.
    std::string line = bar == kBars - 1 ? low + " " + low + " " + high + " " + low + " A2 . B2 ."
                                        : low + " " + low + " " + high + " " + low + " " + low + " " + low +
                                              " " + high + " " + low;
    t.pattern(bar * kStepsPerBar, line, 2);
  }
  return t;
}

// Drum voices: a pitched-down sine kick, a noisy snare with a little body,
// and short high hats.
Track drum(engine::ToneDef voice, const char* bar, const char* fillBar) {
  Track t{.voice = voice, .gate = 1.0f};
  for (int b = 0; b < kBars; ++b) t.pattern(b * kStepsPerBar, b % 8 == 7 ? fillBar : bar);
  return t;
}

}  // namespace

Song gameMusic() {
  Song song{.bpm = 132, .stepsPerBeat = 4, .steps = kBars * kStepsPerBar,
            .echo = {3 * 60.0f / 132 / 4, 0.3f, 0.35f}, .peak = 0.55f};  // dotted-eighth echo
  song.tracks.push_back(lead());
  song.tracks.push_back(arpeggio());
  song.tracks.push_back(bass());
  const char* kickBar = "x - - - - - x - x - - - - - - -";
  song.tracks.push_back(drum({.wave = Wave::Sine, .freq = 150, .freqEnd = 45, .slide = 0.06f,
                              .env = {0.001f, 0.16f}, .drive = 0.5f, .gain = 0.75f},
                             kickBar, kickBar));
  const char* snareBar = "- - - - x - - - - - - - x - - -";
  const char* snareFill = "- - - - x - - - - - - - x o x x";
  song.tracks.push_back(drum({.wave = Wave::Noise, .freq = 44100, .env = {0.001f, 0.12f},
                              .filter = {FilterMode::BandPass, 1800, 0, 0.8f}, .gain = 0.42f, .seed = 81},
                             snareBar, snareFill));
  song.tracks.push_back(drum({.wave = Wave::Triangle, .freq = 220, .freqEnd = 160, .env = {0.001f, 0.06f},
                              .gain = 0.25f},
                             snareBar, snareFill));
  const char* hatBar = "x - o - x - o - x - o - x - o -";
  song.tracks.push_back(drum({.wave = Wave::Noise, .freq = 44100, .env = {0.0005f, 0.03f},
                              .filter = {FilterMode::HighPass, 7000}, .gain = 0.14f, .pan = 0.25f, .seed = 82},
                             hatBar, hatBar));
  return song;
}

// clang-format on

}  // namespace zubly
