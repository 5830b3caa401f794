#pragma once
// Triggers between bodies that are not dynamic, paired by Box2D itself.
// Box2D makes contacts only where one side is dynamic, so every kinematic
// body gets a sensor body: a dynamic body without gravity that follows it
// step by step and carries a sensor copy of each of its fixtures. The
// contact filter lets a copy meet only what Box2D would not pair with the
// original (static and other kinematic bodies, where one side is a
// trigger), once per pair; everything else the original meets itself. The
// broad phase thus finds the pairs, and a sensor body that rests sleeps
// like any other body, so resting piles cost nothing.
#include <box2d/box2d.h>

#include <unordered_map>

namespace engine {

struct BodyLink;

class SensorBodies {
 public:
  // Before each step, for a kinematic body: makes its sensor body if it has
  // none, and brings it to its body's place, speed and enabled state.
  void follow(b2World& world, BodyLink& link);
  // A fixture made on, or about to go from, a body that may have a sensor body.
  void fixtureMade(b2Fixture& original);
  void fixtureGoing(b2Fixture& original);
  // Removes `link`'s sensor body (its body is going, or is no longer
  // kinematic); Box2D ends its contacts at once.
  void drop(b2World& world, BodyLink& link);

  // Whether `body` is a sensor body (its user data is its original's link).
  static bool isSensorBody(const b2Body* body);
  // Whether a pair with a copy on one side or both may meet (the contact
  // filter asks only about such pairs).
  static bool copyPairMeets(const b2Fixture* a, const b2Fixture* b);

 private:
  void make(b2World& world, BodyLink& link);
  void copy(b2Body& sensorBody, b2Fixture& original);

  std::unordered_map<const b2Fixture*, b2Fixture*> copies_;  // original → copy
};

}  // namespace engine
