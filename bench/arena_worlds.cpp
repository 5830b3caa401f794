/*
 * Builds game worlds in code, without loading a scene, and hands each to the caller as the sole
 * owner, before any frame has run. The prop world starts from the arena with no fighters or shots,
 * so its props are the only objects there that carry scheduled calls and contact counters.
 * Positions follow from the loop index alone, so equal arguments give equal layouts.
 */
#include "arena_worlds.h"

#include "platform/behaviour.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace bench {

namespace {

using engine::Object;
using engine::Vec2;

// Re-arms itself like a gun's reload, and counts what touches it.
struct Busy : engine::Behaviour {
  int touches = 0;
  void onStart() override { schedule(&Busy::reload, 0.5); }
  // Each call books the next one, so the chain started in onStart goes on.
  void reload() { schedule(&Busy::reload, 0.5); }
  void onContact(Object&) override { ++touches; }
  void onTriggerEnter(Object&) override { ++touches; }
};

// Moves its object back and forth by 1 mm a frame.
struct Sway : engine::Behaviour {
  int frame = 0;
  void onFrame() override {
    engine::Vec3 p = object().position();
    // The increment comes first: frame 1 adds 1 mm, frame 2 takes it back, so x never drifts.
    object().setPosition({p.x + (++frame % 2 ? 0.001f : -0.001f), p.y, p.z});
  }
};

}  // namespace

std::unique_ptr<engine::Game> arena(int platforms, int fighters, int shots) {
  auto game = std::make_unique<engine::Game>();
  game->log().setEcho(false);
  for (int i = 0; i < platforms; ++i) {
    Object& p = game->create("platform");
    // Integer division picks the row before the float scaling: platform 21 lands at x -27, y 2.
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
    // Odd shots fly right and even ones left; without gravity they have no fall to correct.
    b.setVelocity({i % 2 ? 12.0f : -12.0f, 0});
    s.add<engine::BoxCollider>(Vec2{0.2f, 0.1f}, engine::ColliderDef{.trigger = true});
  }
  return game;
}

std::unique_ptr<engine::Game> kinematicProps(int count, bool piled, bool moving) {
  auto game = arena(120, 0, 0);
  int props = game->physics().layers().layer("props");
  for (int i = 0; i < count; ++i) {
    Object& p = game->create("prop");  // strewn: 16 a row, 3.7 m apart, rows 2.1 m apart
    p.setPosition(piled ? engine::Vec3{0, 1, 0} : engine::Vec3{(i % 16) * 3.7f - 30, (i / 16) * 2.1f, 0});
    p.add<engine::Body>(engine::BodyDef{.type = engine::BodyType::Kinematic, .gravityScale = 0});
    p.add<engine::CircleCollider>(0.4f, engine::ColliderDef{.trigger = true, .layer = props});
    p.add<Busy>();
    if (moving) p.add<Sway>();
  }
  return game;
}

}  // namespace bench
