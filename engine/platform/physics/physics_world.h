#pragma once
// The 2D physics world over Box2D 2.4. Box2D forbids changing the world
// inside its callbacks, so contacts are collected during the step and
// dispatched to behaviours after it. Box2D makes no contacts between two
// non-dynamic bodies; sensor bodies (sensor_bodies.h) cover trigger pairs
// where one side is kinematic and the other static or kinematic.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/sensor_bodies.h"

namespace engine {

class Object;

// What a Box2D body's user data points at: the object whose transform the
// body follows, and the pose last exchanged between the two, on each side.
// Each side is compared only with its own last value: converting between
// the object's degrees and parent chain and the body's radians does not
// round-trip exactly, and a mismatch would re-place the body every step.
struct BodyLink {
  b2Body* body = nullptr;
  ObjectRef object;
  Vec2 position;          // the body's, m
  float angle = 0;        // the body's, radians
  Vec2 objectPosition;    // the object's world position, m
  float objectAngle = 0;  // the object's world angle, degrees
  bool writesRotation = false;
  b2Body* sensorBody = nullptr;  // while the body is kinematic (sensor_bodies.h)
};

// What a Box2D fixture's user data points at.
struct FixtureInfo {
  ObjectRef colliderObject;
  uint64_t colliderId = 0;
  bool enabled = true;
  bool trigger = false;
};

struct ContactSide {
  ObjectRef collider;  // the collider's object
  ObjectRef body;      // the body's object
};

struct ContactEvent {
  enum Kind { Solid, TriggerEnter, TriggerExit } kind;
  ContactSide a, b;
};

// The two objects behind a fixture.
ContactSide contactSideOf(const b2Fixture* f);
FixtureInfo* fixtureInfo(const b2Fixture* f);
// Whether the layers of two fixtures, or of two filters, meet.
bool filtersMeet(const b2Fixture* a, const b2Fixture* b);
bool filtersMeet(const b2Filter& a, const b2Filter& b);
// `box` grown on every side by a margin (0.01 m): shapes that b2TestOverlap
// finds overlapping are less than 10 b2_epsilon apart, so a grown box still
// touches the box of every shape that overlaps what it bounds.
b2AABB grownForOverlap(b2AABB box);

class PhysicsWorld : private b2ContactListener, private b2ContactFilter {
 public:
  // Velocity and position iterations per step.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld() override;

  PhysicsLayers& layers() { return layers_; }
  const PhysicsLayers& layers() const { return layers_; }
  void setGravity(Vec2 g);  // m/s²
  Vec2 gravity() const;
  b2World& box2d() { return world_; }

  BodyLink& createBody(const b2BodyDef& def, Object& follows, bool writesRotation);
  void destroyBody(BodyLink& link);
  // Drops a collider's current contacts silently (its fixtures are going).
  void forgetCollider(uint64_t colliderId);
  uint64_t nextColliderId() { return ++colliderIds_; }
  // Colliders report each fixture they make and, before it goes, each they
  // destroy, so that a kinematic body's sensor body copies it.
  void fixtureMade(b2Fixture& f) { sensors_.fixtureMade(f); }
  void fixtureGoing(b2Fixture& f) { sensors_.fixtureGoing(f); }

  // Wakes `body` if it is dynamic or kinematic, or else every sleeping
  // dynamic body it touches or whose collider overlaps it on a layer it meets:
  // Box2D never updates contacts between resting bodies, so a collider that
  // appears on a sleeper, or is moved onto or off one, would otherwise go
  // unnoticed.
  void wakeAround(b2Body& body);

  // Advances the world by `dt` seconds and collects its contacts.
  void step(float dt);
  // Hands the collected contacts to the behaviours of shown objects.
  void dispatchContacts();

  // Whether any enabled collider on `layerMask` overlaps the circle.
  bool overlapCircle(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers = true) const;
  // The same, first looked up among the contacts Box2D keeps for `near` (a
  // body beside the circle, such as a fighter probing under its feet): a
  // collider found there answers at once; otherwise the broad phase is asked.
  bool overlapCircleNear(const b2Body* near, Vec2 center, float radius, uint32_t layerMask) const;
  // Every object whose collider on `layerMask` overlaps the circle (once each).
  std::vector<Object*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers = true) const;


 private:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void followSensorBodies();
  void syncBodiesFromObjects();
  void syncObjectsFromBodies();

  b2World world_;
  PhysicsLayers layers_;
  SensorBodies sensors_;
  std::vector<std::unique_ptr<BodyLink>> links_;
  std::vector<ContactEvent> events_;
  // Touching fixture pairs per collider pair: a collider cut into several
  // fixtures enters once and leaves when its last fixture pair separates.
  std::map<std::pair<uint64_t, uint64_t>, int> touching_;
  uint64_t colliderIds_ = 0;
  bool inStep_ = false;
};

}  // namespace engine
