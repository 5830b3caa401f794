#pragma once
// Trigger enter and exit between non-dynamic bodies, which Box2D never
// reports: after each step, every trigger on a kinematic body, and every
// trigger that a kinematic body's colliders may touch, is tested for overlap
// against the other non-dynamic colliders, and the difference from the
// previous step becomes enter and exit events. A collider that is disabled or
// removed leaves its pairs silently, as Box2D's own contacts do.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct ContactEvent;
struct ContactSide;

class TriggerTracker {
 public:
  // Finds the pairs of this step and appends their enter / exit events.
  void update(b2World& world, std::vector<ContactEvent>& out);
  void forget(uint64_t colliderId);

 private:
  struct Pair {
    uint64_t lo, hi;
    b2Fixture* flo;
    b2Fixture* fhi;
    bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    bool operator==(const Pair& o) const { return lo == o.lo && hi == o.hi; }
  };
  // The pairs touching after the last step, in order, each once.
  std::vector<Pair> current_;
  // Reused from step to step.
  std::vector<Pair> now_;
  struct Candidate {
    b2Fixture* fixture;
    const b2Body* body;
    b2AABB box;  // around all its children, grown by a margin
    b2Filter filter;
    bool sensor, kinematic;
  };
  std::vector<Candidate> candidates_;  // the live non-dynamic fixtures
};

}  // namespace engine
