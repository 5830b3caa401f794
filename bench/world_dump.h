#pragma once
// A copy of a Box2D world's state (bodies, their fixtures and shapes, mass,
// motion, flags, filters) taken from the game's own world, and a bare Box2D
// world rebuilt from it: no contact listener, no game objects, only what
// Box2D itself needs to step the same bodies (so not the engine's sensor
// bodies either).
#include <box2d/box2d.h>

#include <memory>
#include <variant>
#include <vector>

namespace bench {

struct FixtureDump {
  std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> shape;
  float density = 0, friction = 0, restitution = 0, restitutionThreshold = 0;
  bool sensor = false;
  b2Filter filter;
};

struct BodyDump {
  b2BodyDef def;
  std::vector<FixtureDump> fixtures;
  bool hasMass = false;  // dynamic: the mass the game set, applied last
  b2MassData mass{};
};

struct WorldDump {
  b2Vec2 gravity{0, 0};
  bool allowSleeping = true, warmStarting = true, continuous = true, subStepping = false;
  std::vector<BodyDump> bodies;
  int shapesLeftOut = 0;  // chains: the game makes none
  // The engine's sensor bodies, which pair triggers Box2D itself would not:
  // bare Box2D has no such pairs to find.
  int sensorBodiesLeftOut = 0, sensorFixturesLeftOut = 0;
};

WorldDump dumpWorld(const b2World& world);
// A bare world holding the dumped bodies, in the dumped order.
std::unique_ptr<b2World> rebuild(const WorldDump& dump);

}  // namespace bench
