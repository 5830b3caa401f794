// Replays: the same seed and the same scripted inputs give a bit-identical
// game, whatever the physics, spawning and random choices in between.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using engine::Body;
using engine::BoxCollider;
using engine::ColliderDef;
using engine::Object;
using engine::Vec2;

namespace {

// Counts every contact and trigger event its object gets.
struct Counter : engine::Behaviour {
  int events = 0;
  void onContact(Object&) override { ++events; }
  void onTriggerEnter(Object&) override { ++events; }
  void onTriggerExit(Object&) override { ++events; }
};

// A pressed button kicks the player up and sideways by a random amount.
struct KickButton : engine::Behaviour {
  engine::ObjectRef player;
  void onPointerDown() override {
    if (Object* p = player.get()) {
      p->get<Body>()->applyImpulseUp(game().random().range(4.0f, 7.0f));
      p->get<Body>()->applyImpulse({game().random().range(-2.0f, 2.0f), 0});
    }
  }
};

// Drops crates at random; each goes again after a random time.
struct CrateRain : engine::Behaviour {
  engine::ObjectTemplate crate{"crate", [](Object& o) {
                                 o.add<Body>(engine::BodyDef{.mass = 0.5f, .fixedRotation = false});
                                 o.add<BoxCollider>(Vec2{0.5f, 0.5f});
                                 o.add<Counter>();
                               }};
  void onFrame() override {
    engine::Random& r = game().random();
    if (!r.oneIn(12, 3)) return;
    Object& c = game().instantiate(crate, {r.range(-8.0f, 8.0f), r.range(4.0f, 9.0f), 0});
    c.get<Body>()->setVelocity({r.range(-3.0f, 3.0f), 0});
    game().destroy(c, r.range(1.0f, 5.0f));
  }
};

// A kinematic trigger swept to and fro by code, with random jitter.
struct Sweeper : engine::Behaviour {
  float phase = 0;
  void onPhysicsStep() override {
    phase += 0.02f;
    float x = 6 * std::sin(phase) + game().random().range(-0.05f, 0.05f);
    object().setPosition({x, 1.5f, 0});
  }
};

template <class T>
void bits(std::ostream& out, T v) {
  unsigned char b[sizeof v];
  std::memcpy(b, &v, sizeof v);
  for (unsigned char c : b) out << std::hex << static_cast<int>(c) << '.';
}

// The end state of the scripted run; with `nextDraw` also the random draw that
// would come next.
std::string runScripted(uint64_t seed, bool nextDraw = true) {
  auto game = enginetest::quietGame(seed);
  Object& ground = game->create("ground");
  ground.add<BoxCollider>(Vec2{40, 1});
  ground.add<Counter>();
  Object& player = game->create("player");
  player.setPosition({0, 2, 0});
  player.add<Body>(engine::BodyDef{.mass = 1.2f});
  player.add<BoxCollider>(Vec2{0.8f, 1.2f});
  player.add<Counter>();
  Object& button = game->create("jump");
  button.add<KickButton>().player = player.ref();
  game->create("rain").add<CrateRain>();
  Object& sweeper = game->create("sweeper");
  sweeper.add<Body>(engine::BodyDef{.type = engine::BodyType::Kinematic});
  sweeper.add<BoxCollider>(Vec2{1, 1}, ColliderDef{.trigger = true});
  sweeper.add<Counter>();

  for (int f = 0; f < 1000; ++f) {
    if (f % 150 == 40) game->pointerDown(1, button);
    if (f % 150 == 60) game->pointerUp(1);
    game->frame();
  }

  std::ostringstream out;
  for (Object* o : game->objects()) {
    out << o->name() << ' ';
    bits(out, o->position().x);
    bits(out, o->position().y);
    bits(out, o->rotation().z);
    if (Body* b = o->get<Body>()) {
      bits(out, b->velocity().x);
      bits(out, b->velocity().y);
    }
    if (Counter* c = o->get<Counter>()) out << " events " << std::dec << c->events;
    out << '\n';
  }
  if (nextDraw) out << "next " << game->random().range(0, 1 << 30) << '\n';
  return out.str();
}

}  // namespace

TEST(EngineDeterminism, SameSeedAndInputsReplayBitForBit) {
  std::string first = runScripted(7);
  std::string second = runScripted(7);
  EXPECT_EQ(first, second);
  // The run did something worth replaying: crates came and went, things touched.
  EXPECT_NE(first.find("crate(Clone)"), std::string::npos);
  EXPECT_NE(first.find("events 1"), std::string::npos);
}

TEST(EngineDeterminism, AnotherSeedGivesAnotherGame) {
  // The objects themselves differ, not only the random stream.
  EXPECT_NE(runScripted(7, false), runScripted(8, false));
}
