#pragma once
// A step sequencer for looping music: tracks of notes on a grid of steps,
// each played by one synthesiser voice. Notes (and echoes) that ring past
// the loop's end continue at its start, so the rendered clip repeats
// without a seam.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

namespace engine {

// MIDI note number of a name such as "C4", "F#3" or "Bb2" (A4 = 69);
// nothing for anything else.
std::optional<int> noteNumber(std::string_view name);
// Equal-tempered frequency of a MIDI note, A4 = 440 Hz.
float noteHz(int midiNote);

struct SeqNote {
  int step = 0;    // first step
  int length = 1;  // steps
  float hz = 440.0f;
  float velocity = 1.0f;  // level, 0..1
};

struct Track {
  ToneDef voice;          // the instrument; its `freq` is the pitch of "x"
  float gate = 0.8f;      // share of a note's steps held before the release
  float echoSend = 0.0f;  // share of this track fed to the song's echo
  std::vector<SeqNote> notes;

  // Adds notes written one token per `stepsPerToken` steps, separated by
  // spaces: a note name ("E5"), "x" (the voice's own pitch), "o" (the same,
  // softer), "." (the note before goes on) or "-" (rest). Returns the step
  // after the last token. Throws std::invalid_argument on a bad token or a
  // "." with no note sounding right before it.
  int pattern(int startStep, std::string_view text, int stepsPerToken = 1);
};

struct Song {
  float bpm = 128.0f;
  int stepsPerBeat = 4;
  int steps = 256;  // loop length
  std::vector<Track> tracks;
  EchoDef echo;  // fed by each track's echoSend
  float peak = 0.8f;
};

double stepSeconds(const Song& song);
size_t loopFrames(const Song& song);

// One note of the song as the mixer places it: its track's voice tuned and
// timed for the note, the frame of the loop it starts on, and the share of
// it fed to the echo.
struct PlacedNote {
  ToneDef tone;
  size_t at = 0;
  float echoSend = 0;
};
// Every note, track by track in the order written (the order they are mixed).
std::vector<PlacedNote> placeNotes(const Song& song);

// The loop, exactly loopFrames long, as one floating-point buffer.
StereoBuffer renderSongBuffer(const Song& song);
// The same loop as 16-bit stereo normalised to the song's peak, rendered a
// block at a time (song_stream.h): the same samples as toClip of the buffer
// above, without holding the whole song in floating point.
AudioClip renderSong(std::string name, const Song& song);

}  // namespace engine
