// Clips whose samples are made on first use: their length is known at
// once, they are made exactly once whoever asks and from whichever thread,
// a silent game never makes them, and a prerenderer makes them ahead in
// order and gives up the one in hand when it ends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_prerenderer.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/audio/synth.h"
#include "platform/game.h"
#include "sound/sound_bank.h"
#include "sound/sound_presets.h"
#include "support/worker_threads.h"

namespace {

using namespace std::chrono_literals;

// A deferred clip of `frames` that counts how often it is made; a `held`
// one is not finished until released (or asked to stop).
struct Counted {
  std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);
  engine::ClipPtr clip;
  Counted(const char* name, size_t frames, bool hold = false) {
    auto count = made;
    auto wait = held;
    *held = hold;
    clip = std::make_shared<const engine::AudioClip>(
        name, frames, [=](const engine::StopToken& stop) -> std::optional<std::vector<int16_t>> {
          while (*wait) {
            if (stop.stop_requested()) return std::nullopt;
            std::this_thread::sleep_for(1ms);
          }
          ++*count;
          return std::vector<int16_t>(frames * 2, 7);
        });
  }
  void release() { *held = false; }
};

}  // namespace

TEST(AudioClip, DeferredSamplesAreMadeOnceWhoeverAsksFirst) {
  Counted c("tone", 4410, /*hold=*/true);
  EXPECT_EQ(c.clip->frames(), 4410u);
  EXPECT_DOUBLE_EQ(c.clip->seconds(), 0.1);
  EXPECT_FALSE(c.clip->ready());
  std::vector<std::thread> askers;
  for (int i = 0; i < 4; ++i) askers.emplace_back([&] { EXPECT_EQ(c.clip->samples().size(), 8820u); });
  std::this_thread::sleep_for(20ms);  // they all wait on the one making it
  c.release();
  for (auto& t : askers) t.join();
  EXPECT_EQ(*c.made, 1);
  EXPECT_TRUE(c.clip->ready());
  EXPECT_EQ(c.clip->samples()[0], 7);

  // Stopped before it finished: not made, and made on the next use.
  Counted stopped("tone", 10, true);
  engine::StopSource stop;
  stop.request_stop();
  EXPECT_FALSE(stopped.clip->prepare(stop.token()));
  EXPECT_FALSE(stopped.clip->ready());
  stopped.release();
  EXPECT_EQ(stopped.clip->samples().size(), 20u);
  EXPECT_EQ(*stopped.made, 1);
}

TEST(AudioClip, DeferredSoundIsTheSoundRenderedAtOnce) {
  const engine::SoundDef def = zubly::presets::starSound();
  engine::ClipPtr deferred = engine::deferredSound("starsound", def);
  engine::AudioClip now = engine::renderSound("starsound", def);
  EXPECT_EQ(deferred->frames(), now.frames());
  EXPECT_EQ(deferred->samples(), now.samples());
}

// The simulator and headless runs time their sounds without hearing them:
// a whole battle's worth of sounds and the music are never synthesised.
TEST(AudioClip, SilentGamesNeverMakeTheSamples) {
  engine::Game game;
  game.log().setEcho(false);
  Counted music("music", 44100);
  engine::Object& player = game.create("player");
  auto& source = player.add<engine::AudioSource>();
  source.clip = music.clip;
  source.play();
  game.frames(30);
  EXPECT_TRUE(source.isPlaying());
  game.frames(40);  // past its second: over, though never made
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(*music.made, 0);
  EXPECT_FALSE(game.audio().playsSamples());
}

TEST(AudioClip, ADevicePlaysADeferredClipAfterMakingIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto audio = engine::SdlMixerAudio::open({}, &error);
  ASSERT_NE(audio, nullptr) << error;
  EXPECT_TRUE(audio->playsSamples());
  Counted c("beep", 44100);
  engine::VoiceId v = audio->play(c.clip, false, 0);
  EXPECT_TRUE(audio->isPlaying(v));
  EXPECT_EQ(*c.made, 1);
}

TEST(AudioClip, PrerendererMakesClipsInOrderAndStopsTheOneInHand) {
  Counted first("first", 100), second("second", 100);
  {
    engine::ClipPrerenderer ahead(zubly::test::workerThreads(), {first.clip, nullptr, second.clip});
    ahead.finish();
  }
  EXPECT_EQ(*first.made, 1);
  EXPECT_EQ(*second.made, 1);

  // Ended while a clip is in hand: that one is left unmade (it is not
  // waited for) and the next one is never begun.
  Counted slow("slow", 100, /*hold=*/true), after("after", 100);
  { engine::ClipPrerenderer ahead(zubly::test::workerThreads(), {slow.clip, after.clip}); }
  EXPECT_FALSE(slow.clip->ready());
  EXPECT_FALSE(after.clip->ready());
  slow.release();
  EXPECT_EQ(slow.clip->samples().size(), 200u);  // made on first use instead

  // A clip that finishes whatever it is told (a short sound): once the end
  // is asked for, no further clip is begun.
  auto late = std::make_shared<const engine::AudioClip>(
      "late", 100, [](const engine::StopToken& stop) -> std::optional<std::vector<int16_t>> {
        while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
        return std::vector<int16_t>(200, 7);
      });
  Counted next("next", 100);
  { engine::ClipPrerenderer ahead(zubly::test::workerThreads(), {late, next.clip}); }
  EXPECT_FALSE(next.clip->ready());
  EXPECT_EQ(*next.made, 0);
}

TEST(AudioClip, TheGamesSoundsAreDeferredWithTheMusicFirst) {
  engine::ClipLibrary clips;
  zubly::addGameSounds(clips);
  std::vector<engine::ClipPtr> order = zubly::renderAheadOrder(clips);
  ASSERT_EQ(order.size(), zubly::kGameSounds.size() + 1);
  EXPECT_EQ(order.front()->name, zubly::kMusic);
  for (const engine::ClipPtr& clip : order) {
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->ready()) << clip->name;
    EXPECT_GT(clip->frames(), 0u) << clip->name;
  }
}
