/*
 * Turns note text into timed notes and renders a song's loop. Track::pattern parses tokens into
 * SeqNotes on the step grid, placeNotes tunes the track's voice for each one and converts its step
 * to a frame, and renderSongBuffer sums the rendered tones and their echo. SongStream also starts
 * from placeNotes and repeats the same sums block by block, so a change to the mixing here has to
 * be matched there.
 */
#include "platform/audio/sequencer.h"

#include "platform/audio/song_stream.h"

#include <cmath>
#include <stdexcept>

namespace engine {

std::optional<int> noteNumber(std::string_view name) {
  // Semitones above C, because octave numbers change at C: "A4" gives 9 + (4 + 1) * 12 = 69.
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kOffsets[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
  // Exactly one octave digit must remain. For "C#" the size test fails first, so name[i] is not
  // read past the end.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
  return (name[i] - '0' + 1) * 12 + semitone;
}

float noteHz(int midiNote) { return 440.0f * std::exp2((midiNote - 69) / 12.0f); }

int Track::pattern(int startStep, std::string_view text, int stepsPerToken) {
  int step = startStep;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(pos, end - pos);
    pos = end;
    if (token == ".") {
      // The last note must end exactly here, so a "." after a rest throws. The note may come from
      // an earlier pattern call on the same track.
      if (notes.empty() || notes.back().step + notes.back().length != step)
        throw std::invalid_argument("'.' with no note sounding before step " + std::to_string(step));
      notes.back().length += stepsPerToken;
    } else if (token == "x" || token == "o") {
      notes.push_back({step, stepsPerToken, voice.freq, token == "x" ? 1.0f : 0.45f});
    } else if (auto midi = noteNumber(token)) {
      notes.push_back({step, stepsPerToken, noteHz(*midi), 1.0f});
    } else if (token != "-") {
      throw std::invalid_argument("bad note token '" + std::string(token) + "'");
    }
    step += stepsPerToken;
  }
  return step;
}

double stepSeconds(const Song& song) { return 60.0 / song.bpm / song.stepsPerBeat; }

size_t loopFrames(const Song& song) {
  return static_cast<size_t>(std::llround(song.steps * stepSeconds(song) * AudioClip::kSampleRate));
}

namespace {

// The track's voice tuned and timed for one note.
ToneDef noteTone(const Track& track, const SeqNote& note, double stepSec) {
  ToneDef tone = track.voice;
  // Scaling the slide's end by the same ratio keeps its interval: a voice sliding 440 to 220 Hz,
  // played at 880, ends at 440.
  float ratio = tone.freq > 0 ? note.hz / tone.freq : 1.0f;
  tone.freq = note.hz;
  if (tone.freqEnd > 0) tone.freqEnd *= ratio;
  tone.gate = static_cast<float>(note.length * stepSec * track.gate);
  tone.gain *= note.velocity;
  tone.start = 0;
  return tone;
}

}  // namespace

std::vector<PlacedNote> placeNotes(const Song& song) {
  std::vector<PlacedNote> out;
  const size_t frames = loopFrames(song);
  if (frames == 0) return out;
  const double stepSec = stepSeconds(song);
  // Kept fractional so that each start is rounded once from the loop's beginning and errors don't
  // add up.
  const double framesPerStep = stepSec * AudioClip::kSampleRate;
  for (const Track& track : song.tracks)
    for (const SeqNote& note : track.notes)
      out.push_back({noteTone(track, note, stepSec),
                     static_cast<size_t>(std::llround(note.step * framesPerStep)) % frames, track.echoSend});
  return out;
}

StereoBuffer renderSongBuffer(const Song& song) {
  const size_t frames = loopFrames(song);
  StereoBuffer mix(frames), send(frames);
  if (frames == 0) return mix;
  for (const PlacedNote& note : placeNotes(song)) {
    std::vector<float> mono = renderTone(note.tone);
    mix.addMono(mono, note.at, note.tone.gain, note.tone.pan, true);
    if (note.echoSend > 0) send.addMono(mono, note.at, note.tone.gain * note.echoSend, note.tone.pan, true);
  }
  if (song.echo.mix > 0) {
    // The echo runs in place and leaves the send in its output, so a copy is needed to subtract
    // it.
    StereoBuffer dry = send;
    applyEchoLooped(send, song.echo);
    send.add(dry, -1.0f);  // keep only the repeats; the dry part is in the mix already
    mix.add(send, 1.0f);
  }
  return mix;
}

AudioClip renderSong(std::string name, const Song& song) {
  // The default stop token can never request a stop, so the optional holds samples here.
  return AudioClip(std::move(name), *renderSongSamples(song));
}

}  // namespace engine
