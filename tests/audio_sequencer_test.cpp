#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/audio/sequencer.h"
#include "platform/audio/song_stream.h"
#include "sound/sound_bank.h"

namespace {

using engine::Song;
using engine::Track;
using engine::Wave;

float peakBetween(const engine::StereoBuffer& b, size_t from, size_t to) {
  float p = 0;
  for (size_t i = from; i < to && i < b.frames(); ++i) p = std::max(p, std::fabs(b.left[i]));
  return p;
}

// A 2-second loop: one bar of 16 sixteenth steps at 120 bpm.
Song oneBar() { return Song{.bpm = 120, .stepsPerBeat = 4, .steps = 16}; }

Track sine() {
  return Track{.voice = {.wave = Wave::Sine, .freq = 440, .env = {0.001f, 0.05f, 1.0f, 0.05f}}, .gate = 1.0f};
}

}  // namespace

TEST(Audio, NoteNamesGiveMidiNumbers) {
  struct Case {
    const char* name;
    int midi;
  };
  const Case good[] = {{"A4", 69}, {"C4", 60},  {"C#4", 61}, {"Db4", 61}, {"Bb2", 46},
                       {"B3", 59}, {"Cb4", 59}, {"E#4", 65}, {"C0", 12},  {"G8", 115}};
  for (const Case& c : good) EXPECT_EQ(engine::noteNumber(c.name), c.midi) << c.name;
  for (const char* bad : {"", "C", "H4", "c4", "C#", "C10", "C-1", "C4 ", "x", "Bbb4"})
    EXPECT_FALSE(engine::noteNumber(bad).has_value()) << "'" << bad << "'";
  EXPECT_FLOAT_EQ(engine::noteHz(69), 440.0f);
  EXPECT_FLOAT_EQ(engine::noteHz(57), 220.0f);
  EXPECT_NEAR(engine::noteHz(60), 261.63f, 0.01f);
}

TEST(Audio, PatternTokensBecomeNotes) {
  Track t = sine();
  EXPECT_EQ(t.pattern(4, "C4 . - x  o E5", 2), 16);
  ASSERT_EQ(t.notes.size(), 4u);
  EXPECT_EQ(t.notes[0].step, 4);
  EXPECT_EQ(t.notes[0].length, 4);  // held over the "."
  EXPECT_NEAR(t.notes[0].hz, 261.63f, 0.01f);
  EXPECT_EQ(t.notes[1].step, 10);  // after the rest
  EXPECT_FLOAT_EQ(t.notes[1].hz, 440.0f);
  EXPECT_FLOAT_EQ(t.notes[1].velocity, 1.0f);
  EXPECT_FLOAT_EQ(t.notes[2].velocity, 0.45f);
  EXPECT_EQ(t.notes[3].step, 14);
  EXPECT_EQ(t.notes[3].length, 2);
  // A tie may carry a note over into the next pattern call.
  t.pattern(16, ". A4");
  EXPECT_EQ(t.notes[3].length, 3);
  EXPECT_EQ(t.notes.size(), 5u);
}

TEST(Audio, PatternRejectsBadTokensAndLooseTies) {
  const char* bad[] = {". C4", "C4 - .", "C4 Q4", "C4 xx"};
  for (const char* text : bad) {
    Track t = sine();
    EXPECT_THROW(t.pattern(0, text), std::invalid_argument) << text;
  }
  Track gap = sine();
  gap.pattern(0, "C4");
  EXPECT_THROW(gap.pattern(5, "."), std::invalid_argument);  // the C4 ended at step 1
}

TEST(Audio, SongLastsExactlyItsSteps) {
  Song song = oneBar();
  EXPECT_DOUBLE_EQ(engine::stepSeconds(song), 0.125);
  EXPECT_EQ(engine::loopFrames(song), 2u * 44100u);
  Track t = sine();
  t.pattern(0, "C4 E4 G4");
  song.tracks.push_back(t);
  engine::AudioClip clip = engine::renderSong("loop", song);
  EXPECT_EQ(clip.samples().size(), 2u * 44100u * 2u);
  EXPECT_EQ(clip.name, "loop");
}

TEST(Audio, NotesRingingPastTheLoopEndComeBackAtItsStart) {
  Song late = oneBar(), early = oneBar();
  Track a = sine(), b = sine();
  a.pattern(15, "A4 . . .");  // the last step, held four: it rings on past the end
  b.pattern(8, "A4 . . .");
  late.tracks.push_back(a);
  early.tracks.push_back(b);
  engine::StereoBuffer wrapped = engine::renderSongBuffer(late);
  engine::StereoBuffer plain = engine::renderSongBuffer(early);
  const size_t step = 44100 / 8;
  EXPECT_GT(peakBetween(wrapped, 0, 2 * step), 0.5f);               // the tail, from the start
  EXPECT_LT(peakBetween(plain, 0, 2 * step), 1e-6f);                // nothing there otherwise
  EXPECT_LT(peakBetween(wrapped, 5 * step, 15 * step - 1), 1e-6f);  // and nowhere else
  // The loop's last and first samples are neighbours in one continuous note.
  float joint = std::fabs(wrapped.left.front() - wrapped.left.back());
  EXPECT_LT(joint, 2.0f * std::sin(3.1416f * 440 / 44100) + 1e-3f);
}

TEST(Audio, TrackEchoIsAddedToTheMixAndWrapsRound) {
  Song song = oneBar();
  song.echo = {.delay = 0.25f, .feedback = 0.0f, .mix = 0.5f};
  Track t = sine();
  t.echoSend = 1.0f;
  t.pattern(14, "A4");  // a short note near the end: its echo lands after the wrap
  song.tracks.push_back(t);
  engine::StereoBuffer mix = engine::renderSongBuffer(song);
  const size_t step = 44100 / 8;
  EXPECT_GT(peakBetween(mix, 0, step), 0.3f);
  EXPECT_LT(peakBetween(mix, 2 * step, 13 * step), 1e-6f);
}

// The streamed loop is the whole-buffer loop sample for sample: the game's
// music, and small loops whose notes and echoes wrap round the end (one
// echo longer than the loop itself).
TEST(Audio, StreamedSongEqualsTheWholeBufferRender) {
  struct Case {
    const char* name;
    Song song;
  };
  Song wrapping = oneBar();
  wrapping.echo = {.delay = 0.3f, .feedback = 0.6f, .mix = 0.4f};
  Track lead = sine();
  lead.echoSend = 0.7f;
  lead.pattern(0, "C4 - E4 . G4 - - - A4 - - - - - C5 . . .");  // the last note rings past the end
  Track noise{.voice = {.wave = Wave::Noise, .freq = 9000, .env = {0.001f, 0.04f}, .gain = 0.3f, .pan = -0.6f, .seed = 5}};
  noise.pattern(0, "x - x o x - x o x - x o x - x o");
  wrapping.tracks = {lead, noise};
  Song longEcho = wrapping;
  longEcho.echo.delay = 2.5f;  // longer than the 2-second loop
  Song dry = wrapping;
  dry.echo.mix = 0;
  const Case cases[] = {{"game music", zubly::gameMusic()},
                        {"wrapping", wrapping},
                        {"long echo", longEcho},
                        {"dry", dry},
                        {"empty", oneBar()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::vector<int16_t>> streamed = engine::renderSongSamples(c.song);
    ASSERT_TRUE(streamed);
    EXPECT_EQ(*streamed, engine::toSamples(engine::renderSongBuffer(c.song), c.song.peak));
    EXPECT_EQ(streamed->size(), engine::loopFrames(c.song) * 2);
  }
}

TEST(Audio, StreamedSongStopsWhenAsked) {
  engine::StopSource stop;
  stop.request_stop();
  EXPECT_FALSE(engine::renderSongSamples(zubly::gameMusic(), stop.token()));
}
