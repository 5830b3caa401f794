#pragma once
// A rigid body on an object. Colliders on the object and on its children
// (down to the next body) become its fixtures. Units: metres, kilograms,
// seconds; impulses in N·s.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class b2Body;

namespace engine {

struct BodyLink;
class Collider;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;  // kg, whatever the colliders' areas
  float gravityScale = 1.0f;
  bool fixedRotation = true;  // fighters stay upright
  float linearDamping = 0.0f;
  bool bullet = false;  // continuous collision for fast small bodies
};

class Body final : public Component {
 public:
  explicit Body(BodyDef def = {}) : def_(def) {}

  BodyType type() const { return def_.type; }
  void setType(BodyType type);
  // The kinematic switch: a kinematic body neither falls nor yields to contacts.
  void setKinematic(bool kinematic) { setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
  bool isKinematic() const { return def_.type == BodyType::Kinematic; }

  Vec2 velocity() const;
  // m/s. Setting the velocity the body already has leaves it as it is (a
  // body at rest can still fall asleep).
  void setVelocity(Vec2 v);
  void applyImpulse(Vec2 impulse);
  // An impulse of `magnitude` along the object's up direction.
  void applyImpulseUp(float magnitude);
  float mass() const { return def_.mass; }
  void setMass(float kg);
  float gravityScale() const { return def_.gravityScale; }
  void setGravityScale(float scale);

  b2Body* box2d() const;
  // Rebuilds the fixtures of every collider that belongs to this body.
  void refreshMass();

  void onAttach() override;
  void onShownChanged(bool shown) override;
  void onDetach() override;

  // Colliders register the fixtures they put on this body.
  void addCollider(Collider* c);
  void removeCollider(Collider* c);

 private:
  std::vector<Collider*> colliders_;
  BodyDef def_;
  Vec2 pendingVelocity_;
  BodyLink* link_ = nullptr;
};

}  // namespace engine
