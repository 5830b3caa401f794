// Cost of the game's sounds: every clip and the music made as the worker
// makes them after start-up, the music alone as the game streams it, and
// the music through the whole-buffer form (for comparison).
#include <benchmark/benchmark.h>

#include "platform/audio/sequencer.h"
#include "platform/audio/song_stream.h"
#include "sound/sound_bank.h"

static void BM_AllGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    engine::ClipLibrary clips;
    zubly::addGameSounds(clips);
    for (const engine::ClipPtr& clip : zubly::renderAheadOrder(clips)) clip->prepare();
    benchmark::DoNotOptimize(clips.size());
  }
}
BENCHMARK(BM_AllGameSounds)->Unit(benchmark::kMillisecond);

static void BM_MusicStreamed(benchmark::State& state) {
  engine::Song song = zubly::gameMusic();
  for (auto _ : state) {
    auto samples = engine::renderSongSamples(song);
    benchmark::DoNotOptimize(samples->data());
  }
}
BENCHMARK(BM_MusicStreamed)->Unit(benchmark::kMillisecond);

static void BM_MusicWholeBuffer(benchmark::State& state) {
  engine::Song song = zubly::gameMusic();
  for (auto _ : state) {
    std::vector<int16_t> samples = engine::toSamples(engine::renderSongBuffer(song), song.peak);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_MusicWholeBuffer)->Unit(benchmark::kMillisecond);
