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

// Moves its object back and forth by 1 mm a frame.
struct Sway : engine::Behaviour {
  int frame = 0;
  void onFrame() override {
    engine::Vec3 p = object().position();
    object().setPosition({p.x + (++frame % 2 ? 0.001f : -0.001f), p.y, p.z});
  }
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

// Kinematic props with round triggers on one layer that meets itself, among
// static platforms, either strewn over the arena or piled on one spot
// (every pair touching); with range(1) each is moved a little every frame.
std::unique_ptr<engine::Game> kinematicProps(int count, bool piled, bool moving) {
  auto game = arena(120, 0, 0);
  int props = game->physics().layers().layer("props");
  for (int i = 0; i < count; ++i) {
    Object& p = game->create("prop");
    p.setPosition(piled ? engine::Vec3{0, 1, 0} : engine::Vec3{(i % 16) * 3.7f - 30, (i / 16) * 2.1f, 0});
    p.add<engine::Body>(engine::BodyDef{.type = engine::BodyType::Kinematic, .gravityScale = 0});
    p.add<engine::CircleCollider>(0.4f, engine::ColliderDef{.trigger = true, .layer = props});
    p.add<Busy>();
    if (moving) p.add<Sway>();
  }
  return game;
}

void BM_KinematicProps(benchmark::State& state) {
  auto game = kinematicProps(128, state.range(0) != 0, state.range(1) != 0);
  game->frames(60);
  for (auto _ : state) game->frame();
  state.SetLabel(std::string(state.range(0) ? "piled" : "strewn") + (state.range(1) ? ", moving" : ", at rest"));
}
BENCHMARK(BM_KinematicProps)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

}  // namespace

BENCHMARK_MAIN();
