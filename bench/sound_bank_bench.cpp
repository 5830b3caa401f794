// Start-up cost of the game's sounds: every clip and the music rendered as
// the game does it once at start-up, and the music alone.
#include <benchmark/benchmark.h>

#include "platform/audio/sequencer.h"
#include "scenes/sound_bank.h"

static void BM_AllGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    engine::ClipLibrary clips;
    zubly::addGameSounds(clips);
    benchmark::DoNotOptimize(clips.size());
  }
}
BENCHMARK(BM_AllGameSounds)->Unit(benchmark::kMillisecond);

static void BM_Music(benchmark::State& state) {
  engine::Song song = zubly::gameMusic();
  for (auto _ : state) {
    engine::AudioClip clip = engine::renderSong("music", song);
    benchmark::DoNotOptimize(clip.samples.data());
  }
}
BENCHMARK(BM_Music)->Unit(benchmark::kMillisecond);
