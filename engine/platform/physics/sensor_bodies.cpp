#include "platform/physics/sensor_bodies.h"

#include "platform/physics/physics_world.h"

namespace engine {

namespace {

BodyLink* linkOf(const b2Body* b) { return reinterpret_cast<BodyLink*>(const_cast<b2Body*>(b)->GetUserData().pointer); }

}  // namespace

bool SensorBodies::isSensorBody(const b2Body* body) {
  const BodyLink* link = linkOf(body);
  return link && link->sensorBody == body;
}

void SensorBodies::make(b2World& world, BodyLink& link) {
  const b2Body& original = *link.body;
  b2BodyDef d;
  d.type = b2_dynamicBody;
  d.position = original.GetPosition();
  d.angle = original.GetAngle();
  d.linearVelocity = original.GetLinearVelocity();
  d.angularVelocity = original.GetAngularVelocity();
  d.gravityScale = 0;
  d.fixedRotation = true;  // no inertia to compute; it still turns at the speed it is given
  d.enabled = original.IsEnabled();
  d.userData.pointer = reinterpret_cast<uintptr_t>(&link);
  link.sensorBody = world.CreateBody(&d);
  for (b2Fixture* f = link.body->GetFixtureList(); f; f = f->GetNext()) copy(*link.sensorBody, *f);
}

void SensorBodies::copy(b2Body& sensorBody, b2Fixture& original) {
  b2FixtureDef fd;
  fd.shape = original.GetShape();
  fd.density = original.GetDensity();
  fd.isSensor = true;
  fd.filter = original.GetFilterData();
  fd.userData = original.GetUserData();  // the same collider
  copies_[&original] = sensorBody.CreateFixture(&fd);
}

// A sleeping sensor body would leave the new copy's contacts unchecked.
void SensorBodies::fixtureMade(b2Fixture& original) {
  if (b2Body* sensorBody = linkOf(original.GetBody())->sensorBody) {
    copy(*sensorBody, original);
    sensorBody->SetAwake(true);
  }
}

void SensorBodies::fixtureGoing(b2Fixture& original) {
  auto it = copies_.find(&original);
  if (it == copies_.end()) return;
  it->second->GetBody()->DestroyFixture(it->second);
  copies_.erase(it);
}

void SensorBodies::drop(b2World& world, BodyLink& link) {
  if (!link.sensorBody) return;
  for (b2Fixture* f = link.body->GetFixtureList(); f; f = f->GetNext()) copies_.erase(f);
  world.DestroyBody(link.sensorBody);
  link.sensorBody = nullptr;
}

// The sensor body is left to integrate its body's velocities itself, which
// Box2D does the same way for both (no gravity, no damping, no contacts to
// solve), so it is placed only when its body was placed or the two
// drifted. It is awake while its body is: Box2D updates no contact between
// a sleeper and a static body.
void SensorBodies::follow(b2World& world, BodyLink& link) {
  if (!link.sensorBody) make(world, link);
  b2Body& s = *link.sensorBody;
  const b2Body& b = *link.body;
  if (s.IsEnabled() != b.IsEnabled()) s.SetEnabled(b.IsEnabled());
  if (!b.IsEnabled()) return;
  if (s.GetPosition() != b.GetPosition() || s.GetAngle() != b.GetAngle()) s.SetTransform(b.GetPosition(), b.GetAngle());
  if (b.IsAwake() && !s.IsAwake()) s.SetAwake(true);
  if (s.GetLinearVelocity() != b.GetLinearVelocity()) s.SetLinearVelocity(b.GetLinearVelocity());
  if (s.GetAngularVelocity() != b.GetAngularVelocity()) s.SetAngularVelocity(b.GetAngularVelocity());
}

// A copy meets only non-dynamic bodies other than its own original, where
// one of the two colliders is a trigger; of two kinematic bodies, only the
// copy of the collider made first meets the other's original, so each pair
// is found once.
bool SensorBodies::copyPairMeets(const b2Fixture* a, const b2Fixture* b) {
  const bool copyA = isSensorBody(a->GetBody()), copyB = isSensorBody(b->GetBody());
  if (copyA && copyB) return false;
  const b2Fixture* copy = copyA ? a : b;
  const b2Fixture* other = copyA ? b : a;
  const b2Body* otherBody = other->GetBody();
  if (otherBody->GetType() == b2_dynamicBody || linkOf(copy->GetBody())->body == otherBody) return false;
  const FixtureInfo* ci = fixtureInfo(copy);
  const FixtureInfo* oi = fixtureInfo(other);
  if (!ci || !oi || (!ci->trigger && !oi->trigger)) return false;
  if (otherBody->GetType() == b2_kinematicBody && ci->colliderId > oi->colliderId) return false;
  return filtersMeet(copy, other);
}

}  // namespace engine
