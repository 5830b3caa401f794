// Cost of one logic frame in an arena-sized game: static platforms, a dozen
// fighters and a swarm of shots with their triggers, plus scheduled calls.
#include <benchmark/benchmark.h>

#include <memory>

#include "arena_worlds.h"
#include "platform/game.h"

namespace {

using engine::Object;
using engine::Vec2;

void BM_ArenaFrame(benchmark::State& state) {
  auto game = bench::arena(120, 12, static_cast<int>(state.range(0)));
  game->frames(30);
  for (auto _ : state) game->frame();
}
BENCHMARK(BM_ArenaFrame)->Arg(0)->Arg(60)->Arg(200);

void BM_KinematicProps(benchmark::State& state) {
  auto game = bench::kinematicProps(128, state.range(0) != 0, state.range(1) != 0);
  game->frames(60);
  for (auto _ : state) game->frame();
  state.SetLabel(std::string(state.range(0) ? "piled" : "strewn") + (state.range(1) ? ", moving" : ", at rest"));
}
BENCHMARK(BM_KinematicProps)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

}  // namespace

BENCHMARK_MAIN();
