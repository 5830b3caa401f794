#pragma once
// Colliders: box, circle and polygon shapes, solid or trigger, on a physics
// layer. A collider belongs to the nearest body on its object or its parents;
// without one it gets a static body of its own that follows its object.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

struct BodyLink;
struct FixtureInfo;
class Body;

struct ColliderDef {
  bool trigger = false;
  int layer = 0;
  float friction = 0.4f;
  float restitution = 0.0f;
  float density = 1.0f;  // kg/m²; bodies rescale to their own mass
  Vec2 offset = {};      // centre, in the object's local space (m)
};

class Collider : public Component {
 public:
  explicit Collider(ColliderDef def);
  ~Collider() override;

  bool isTrigger() const { return def_.trigger; }
  int layer() const { return def_.layer; }
  bool enabled() const { return enabled_; }
  // Switching a collider off removes its contacts without exit events.
  void setEnabled(bool enabled);

  void onAttach() override;
  void onShownChanged(bool shown) override;
  void onDetach() override;

  // Called by the body when it is made or its fixtures must be rebuilt.
  void rebuild();
  void dropFixtures();
  // The body was destroyed under this collider's fixtures.
  void forgetFixtures();

 protected:
  // The outline in the object's local space: convex polygons (3 to 8
  // points each) or, for circles, `circleRadius` > 0 around `offset`.
  virtual std::vector<std::vector<Vec2>> outline() const { return {}; }
  virtual float circleRadius() const { return 0; }
  const ColliderDef& def() const { return def_; }

 private:
  void createFixtures();
  b2Body* targetBody();

  ColliderDef def_;
  bool enabled_ = true;
  std::unique_ptr<FixtureInfo> info_;
  std::vector<b2Fixture*> fixtures_;
  BodyLink* ownBody_ = nullptr;
  Body* body_ = nullptr;
};

class BoxCollider final : public Collider {
 public:
  BoxCollider(Vec2 size, ColliderDef def = {}) : Collider(def), size_(size) {}
  Vec2 size() const { return size_; }

 protected:
  std::vector<std::vector<Vec2>> outline() const override;

 private:
  Vec2 size_;
};

class CircleCollider final : public Collider {
 public:
  CircleCollider(float radius, ColliderDef def = {}) : Collider(def), radius_(radius) {}

 protected:
  float circleRadius() const override { return radius_; }

 private:
  float radius_;
};

// Any simple polygon (convex or not, clockwise or not); it is cut into
// convex pieces that Box2D accepts.
class PolygonCollider final : public Collider {
 public:
  PolygonCollider(std::vector<Vec2> points, ColliderDef def = {});

 protected:
  std::vector<std::vector<Vec2>> outline() const override { return pieces_; }

 private:
  std::vector<std::vector<Vec2>> pieces_;
};

// Cuts a simple polygon into triangles (ear clipping). Exposed for tests.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> polygon);

}  // namespace engine
