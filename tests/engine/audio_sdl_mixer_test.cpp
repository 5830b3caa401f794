/*
 * Plays short generated clips through the SDL mixer backend on SDL's dummy driver and checks what
 * isPlaying reports after each call. The fixture opens a mixer before each of its tests, and tests
 * that need other channel limits drop it and open their own. Voices are handled by id only, so
 * many checks ask whether an old id can still affect a channel. Two tests let real time pass,
 * since the dummy device consumes samples at playback speed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/audio/sdl_mixer_audio.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

engine::ClipPtr tone(double seconds, const char* name = "tone") {
  size_t frames = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
  std::vector<int16_t> samples(frames * 2);
  // Writes the same value to left and right of each interleaved frame. The sign flips every 50
  // frames, so a cycle is 100 frames.
  for (size_t i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i + 1] = (i / 50) % 2 ? 3000 : -3000;
  return std::make_shared<engine::AudioClip>(name, std::move(samples));
}

// Polls until `done` or the limit passes; returns the time it took.
template <class F>
Clock::duration waitUntil(F done, Clock::duration limit) {
  auto start = Clock::now();
  while (!done() && Clock::now() - start < limit) std::this_thread::sleep_for(5ms);
  // Success and timeout both return the elapsed time, so callers must check the condition again.
  return Clock::now() - start;
}

struct AudioMixer : ::testing::Test {
  std::unique_ptr<engine::SdlMixerAudio> audio;

  void open(engine::SdlMixerOptions options = {}) {
    std::string error;
    audio = engine::SdlMixerAudio::open(options, &error);
    // ASSERT_NE returns from this function alone. When SetUp made the call, gtest then skips the
    // test body.
    ASSERT_NE(audio, nullptr) << error;
  }
  void SetUp() override {
    // The dummy driver: real-time playback with no sound out of the speakers.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    open();
  }
};

}  // namespace

TEST_F(AudioMixer, PlayPauseResumeStop) {
  EXPECT_EQ(audio->driver(), "dummy");
  engine::ClipPtr clip = tone(2.0);
  engine::VoiceId v = audio->play(clip, false, 0);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(audio->isPlaying(v));
  audio->pause(v);
  EXPECT_FALSE(audio->isPlaying(v));
  audio->resume(v);
  EXPECT_TRUE(audio->isPlaying(v));
  audio->stop(v);
  EXPECT_FALSE(audio->isPlaying(v));
  audio->resume(v);  // a stopped voice stays stopped
  EXPECT_FALSE(audio->isPlaying(v));
}

TEST_F(AudioMixer, AShortClipEndsByItselfAfterItsLength) {
  engine::VoiceId v = audio->play(tone(0.15), false, 0);
  ASSERT_TRUE(audio->isPlaying(v));
  auto took = waitUntil([&] { return !audio->isPlaying(v); }, 3s);
  EXPECT_FALSE(audio->isPlaying(v));
  EXPECT_GE(took, 100ms);  // it really played (the device consumes in real time)
  audio->update(0.0);
  EXPECT_FALSE(audio->isPlaying(v));
}

TEST_F(AudioMixer, ALoopingClipPlaysOnPastItsLength) {
  engine::VoiceId v = audio->play(tone(0.03), true, 0);
  // 200 ms is more than six passes of the 30 ms clip.
  std::this_thread::sleep_for(200ms);
  audio->update(0.0);
  EXPECT_TRUE(audio->isPlaying(v));
}

// A voice sounds only when neither its own pause nor the global pause holds it, and lifting one
// must leave the other in force.
TEST_F(AudioMixer, PauseAllKeepsVoicesPausedOnTheirOwn) {
  engine::ClipPtr clip = tone(2.0);
  engine::VoiceId a = audio->play(clip, false, 0), b = audio->play(clip, true, 0);
  audio->pause(b);
  audio->pauseAll();
  EXPECT_FALSE(audio->isPlaying(a));
  engine::VoiceId c = audio->play(clip, false, 0);  // started while everything is paused
  EXPECT_FALSE(audio->isPlaying(c));
  audio->resume(b);  // asked to go on, but waits for the game to resume
  EXPECT_FALSE(audio->isPlaying(b));
  audio->pause(b);
  audio->resumeAll();
  EXPECT_TRUE(audio->isPlaying(a));
  EXPECT_FALSE(audio->isPlaying(b));
  EXPECT_TRUE(audio->isPlaying(c));
  audio->resume(b);
  EXPECT_TRUE(audio->isPlaying(b));
}

TEST_F(AudioMixer, AVoiceWhoseChannelWasReusedIsOver) {
  // Without the reset, open() would build the new mixer while the old one still exists, and
  // SDL_mixer keeps its channels in global state.
  audio.reset();
  open({.channels = 1, .maxChannels = 1});
  engine::ClipPtr clip = tone(2.0);
  engine::VoiceId first = audio->play(clip, false, 0);
  engine::VoiceId second = audio->play(tone(2.0, "other"), false, 0);  // takes the only channel
  EXPECT_FALSE(audio->isPlaying(first));
  EXPECT_TRUE(audio->isPlaying(second));
  audio->pause(first);  // must not reach the channel's new owner
  audio->stop(first);
  EXPECT_TRUE(audio->isPlaying(second));
}

TEST_F(AudioMixer, ChannelsAreAddedWhenAllAreBusy) {
  audio.reset();
  open({.channels = 2, .maxChannels = 8});
  engine::ClipPtr clip = tone(2.0);
  std::vector<engine::VoiceId> voices;
  // Six voices exceed the two starting channels but fit under the limit of eight, so none may be
  // cut off to make room.
  for (int i = 0; i < 6; ++i) voices.push_back(audio->play(clip, false, 0));
  for (engine::VoiceId v : voices) EXPECT_TRUE(audio->isPlaying(v));
}

TEST_F(AudioMixer, PlayingOverThePreviousVoiceReplacesIt) {
  engine::ClipPtr clip = tone(2.0);
  engine::VoiceId first = audio->play(clip, false, 0);
  // The third argument names the voice to replace; 0 means none.
  engine::VoiceId second = audio->play(clip, false, first);
  EXPECT_NE(first, second);
  EXPECT_FALSE(audio->isPlaying(first));
  EXPECT_TRUE(audio->isPlaying(second));
  EXPECT_EQ(audio->play(nullptr, false, second), 0u);  // no clip: just stops
  EXPECT_FALSE(audio->isPlaying(second));
  EXPECT_FALSE(audio->isPlaying(0));
}

TEST_F(AudioMixer, ClipStaysAliveWhilePlayingAndIsReleasedAfter) {
  engine::ClipPtr clip = tone(2.0);
  std::weak_ptr<const engine::AudioClip> watch = clip;
  engine::VoiceId v = audio->play(clip, false, 0);
  // From here only the mixer can keep the clip alive, and the weak pointer shows when it lets go.
  clip.reset();
  audio->update(0.0);
  EXPECT_FALSE(watch.expired());
  EXPECT_TRUE(audio->isPlaying(v));
  audio->stop(v);
  audio->update(0.0);
  EXPECT_TRUE(watch.expired());
}

TEST(Audio, MixerFallsBackToTheDummyDriverWhenTheDeviceFails) {
  // A driver that does not exist fails like ALSA without a sound card.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  auto audio = engine::SdlMixerAudio::open({}, &error);
  // The environment is process-wide, so it is restored before an ASSERT can leave the test early.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(audio, nullptr) << error;
  EXPECT_EQ(audio->driver(), "dummy");
  engine::VoiceId v = audio->play(tone(1.0), false, 0);
  EXPECT_TRUE(audio->isPlaying(v));
}
