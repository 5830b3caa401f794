// Cost of one logic frame in an arena-sized game: static platforms, a dozen
// fighters and a swarm of shots with their triggers, plus scheduled calls.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/behaviour.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace {

using engine::Object;
using engine::Vec2;

// Re-arms itself like a gun's reload, and counts what touches it.
struct Busy : engine::Behaviour {
  int touches = 0;
  void onStart() override { schedule(&Busy::reload, 0.5); }
  void reload() { schedule(&Busy::reload, 0.5); }
  void onContact(Object&) override { ++touches; }
  void onTriggerEnter(Object&) override { ++touches; }
};

std::unique_ptr<engine::Game> arena(int platforms, int fighters, int shots) {
  auto game = std::make_unique<engine::Game>();
  game->log().setEcho(false);
  for (int i = 0; i < platforms; ++i) {
    Object& p = game->create("platform");
    p.setPosition({(i % 20) * 3.0f - 30, (i / 20) * 4.0f - 2, 0});
    p.add<engine::BoxCollider>(Vec2{2.5f, 0.5f});
  }
  for (int i = 0; i < fighters; ++i) {
    Object& f = game->create("fighter");
    f.setPosition({i * 4.0f - 24, 10, 0});
    f.add<engine::Body>();
    f.add<engine::BoxCollider>(Vec2{0.8f, 1.2f});
    f.add<Busy>();
  }
  for (int i = 0; i < shots; ++i) {
    Object& s = game->create("shot");
    s.setPosition({(i % 30) * 2.0f - 30, 6 + (i / 30) * 2.0f, 0});
    auto& b = s.add<engine::Body>(engine::BodyDef{.gravityScale = 0, .bullet = true});
    b.setVelocity({i % 2 ? 12.0f : -12.0f, 0});
    s.add<engine::BoxCollider>(Vec2{0.2f, 0.1f}, engine::ColliderDef{.trigger = true});
  }
  return game;
}

void BM_ArenaFrame(benchmark::State& state) {
  auto game = arena(120, 12, static_cast<int>(state.range(0)));
  game->frames(30);
  for (auto _ : state) game->frame();
}
BENCHMARK(BM_ArenaFrame)->Arg(0)->Arg(60)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
