/*
 * Copies a Box2D world into plain values and builds a second world from them. dumpWorld walks the
 * body list and turns each body it keeps into a BodyDump through dumpBody, which calls dumpFixture
 * for the fixtures. rebuild reads only the finished WorldDump, so the source world need not exist
 * by then. The dump holds bodies oldest first but fixtures newest first, and rebuild depends on
 * both orders.
 */
#include "world_dump.h"

#include <algorithm>
#include <optional>

#include "platform/physics/sensor_bodies.h"

namespace bench {

namespace {

std::optional<FixtureDump> dumpFixture(const b2Fixture& f) {
  FixtureDump d;
  const b2Shape* s = f.GetShape();
  switch (s->GetType()) {
    case b2Shape::e_circle: d.shape = *static_cast<const b2CircleShape*>(s); break;
    case b2Shape::e_polygon: d.shape = *static_cast<const b2PolygonShape*>(s); break;
    case b2Shape::e_edge: d.shape = *static_cast<const b2EdgeShape*>(s); break;
    default: return std::nullopt;  // a chain owns its vertices and cannot be copied plainly
  }
  d.density = f.GetDensity();
  d.friction = f.GetFriction();
  d.restitution = f.GetRestitution();
  d.restitutionThreshold = f.GetRestitutionThreshold();
  d.sensor = f.IsSensor();
  d.filter = f.GetFilterData();
  return d;
}

// `leftOut` is added to and not reset, since dumpWorld passes one counter for all bodies: two
// bodies with one chain each raise it by 2.
BodyDump dumpBody(const b2Body& b, int& leftOut) {
  BodyDump d;
  d.def.type = b.GetType();
  d.def.position = b.GetPosition();
  d.def.angle = b.GetAngle();
  d.def.linearVelocity = b.GetLinearVelocity();
  d.def.angularVelocity = b.GetAngularVelocity();
  d.def.linearDamping = b.GetLinearDamping();
  d.def.angularDamping = b.GetAngularDamping();
  d.def.allowSleep = b.IsSleepingAllowed();
  d.def.awake = b.IsAwake();
  d.def.fixedRotation = b.IsFixedRotation();
  d.def.bullet = b.IsBullet();
  d.def.enabled = b.IsEnabled();
  d.def.gravityScale = b.GetGravityScale();
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
    if (auto fixture = dumpFixture(*f))
      d.fixtures.push_back(*fixture);
    else
      ++leftOut;
  }
  if (b.GetType() == b2_dynamicBody) {
    d.hasMass = true;
    b.GetMassData(&d.mass);
  }
  return d;
}

}  // namespace

WorldDump dumpWorld(const b2World& world) {
  WorldDump d;
  d.gravity = world.GetGravity();
  d.allowSleeping = world.GetAllowSleeping();
  d.warmStarting = world.GetWarmStarting();
  d.continuous = world.GetContinuousPhysics();
  d.subStepping = world.GetSubStepping();
  // Box2D lists the newest body first; the dump keeps the order of creation.
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (engine::SensorBodies::isSensorBody(b)) {
      ++d.sensorBodiesLeftOut;
      for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++d.sensorFixturesLeftOut;
      continue;
    }
    d.bodies.push_back(dumpBody(*b, d.shapesLeftOut));
  }
  // Bodies created A, B, C are listed C, B, A; once reversed, rebuild creates A first and the new
  // world's list reads C, B, A again.
  std::reverse(d.bodies.begin(), d.bodies.end());
  return d;
}

std::unique_ptr<b2World> rebuild(const WorldDump& dump) {
  auto world = std::make_unique<b2World>(dump.gravity);
  world->SetAllowSleeping(dump.allowSleeping);
  world->SetWarmStarting(dump.warmStarting);
  world->SetContinuousPhysics(dump.continuous);
  world->SetSubStepping(dump.subStepping);
  for (const BodyDump& bd : dump.bodies) {
    b2Body* body = world->CreateBody(&bd.def);
    // Fixtures were listed newest first too: add them back to front.
    for (auto it = bd.fixtures.rbegin(); it != bd.fixtures.rend(); ++it) {
      b2FixtureDef fd;
      // The visitor takes the shape by reference, so the pointer leads into the dump and not to a
      // local copy. CreateFixture clones the shape, so the pointer need only hold for that call.
      std::visit([&fd](const auto& shape) { fd.shape = &shape; }, it->shape);
      fd.density = it->density;
      fd.friction = it->friction;
      fd.restitution = it->restitution;
      fd.restitutionThreshold = it->restitutionThreshold;
      fd.isSensor = it->sensor;
      fd.filter = it->filter;
      body->CreateFixture(&fd);
    }
    // Comes after the fixtures because CreateFixture recomputes the body's mass when a density is
    // above zero, which would overwrite the dumped values.
    if (bd.hasMass) body->SetMassData(&bd.mass);
  }
  return world;
}

}  // namespace bench
