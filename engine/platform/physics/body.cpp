#include "platform/physics/body.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/object_host.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

static b2BodyType toBox2d(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

b2Body* Body::box2d() const { return link_ ? link_->body : nullptr; }

void Body::onAttach() {
  b2BodyDef d;
  Vec3 p = object().position();
  d.position.Set(p.x, p.y);
  d.angle = radians(object().worldAngle());
  d.type = toBox2d(def_.type);
  d.fixedRotation = def_.fixedRotation;
  d.gravityScale = def_.gravityScale;
  d.linearDamping = def_.linearDamping;
  d.bullet = def_.bullet;
  d.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  link_ = &object().host().physics().createBody(d, object(), !def_.fixedRotation);
  // Colliders attached before this body (on this object or its children)
  // move their fixtures onto it.
  std::vector<Object*> stack{&object()};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o->isAttached()) o->forEach<Collider>([](Collider& col) { col.rebuild(); });
    for (Object* child : o->children())
      if (!child->get<Body>()) stack.push_back(child);
  }
  refreshMass();
}

void Body::onShownChanged(bool shown) {
  if (!link_) return;
  link_->body->SetEnabled(shown);
  if (shown) object().host().physics().wakeAround(*link_->body);
}

void Body::onDetach() {
  if (!link_) return;
  for (Collider* c : colliders_) c->forgetFixtures();
  colliders_.clear();
  object().host().physics().destroyBody(*link_);
  link_ = nullptr;
}

void Body::addCollider(Collider* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Body::removeCollider(Collider* c) { std::erase(colliders_, c); }

void Body::setType(BodyType type) {
  def_.type = type;
  if (!link_) return;
  link_->body->SetType(toBox2d(type));
  refreshMass();
}

void Body::refreshMass() {
  if (!link_) return;
  b2Body* b = link_->body;
  b->ResetMassData();
  if (b->GetType() != b2_dynamicBody) return;
  b2MassData md;
  b->GetMassData(&md);
  float scale = md.mass > 0 ? def_.mass / md.mass : 0;
  md.I *= scale;
  md.mass = def_.mass;
  b->SetMassData(&md);
}

void Body::setMass(float kg) {
  def_.mass = kg;
  refreshMass();
}

void Body::setGravityScale(float scale) {
  def_.gravityScale = scale;
  if (link_) link_->body->SetGravityScale(scale);
}

Vec2 Body::velocity() const {
  if (!link_) return pendingVelocity_;
  b2Vec2 v = link_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::setVelocity(Vec2 v) {
  pendingVelocity_ = v;
  if (!link_) return;
  // Box2D wakes a body on any non-zero velocity set, which also restarts its
  // count towards sleep. Setting the velocity a body already has changes
  // nothing, so it must not keep a resting body awake: fighters set theirs
  // every step, and the contact solver can leave a resting body a residue
  // far below the sleep tolerance (3e-9 m/s on ARM64) instead of exactly 0.
  b2Vec2 now = link_->body->GetLinearVelocity();
  if (now.x == v.x && now.y == v.y) return;
  link_->body->SetLinearVelocity({v.x, v.y});
}

void Body::applyImpulse(Vec2 impulse) {
  // Wake the body: an impulse on a sleeping body is otherwise lost.
  if (link_) link_->body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Body::applyImpulseUp(float magnitude) { applyImpulse(object().up() * magnitude); }

}  // namespace engine
