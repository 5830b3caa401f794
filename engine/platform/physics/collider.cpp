/*
 * Turns a collider's outline or radius into Box2D fixtures on the nearest body up the hierarchy,
 * or on a static body of its own. Attaching, showing and enabling all go through rebuild, which
 * drops the old fixtures before making new ones. The body calls back into rebuild when it
 * attaches, so either may come first.
 */
#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/object.h"
#include "platform/object_host.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"

namespace engine {

// Box2D asserts on polygons whose points weld together or lie on one line.
static bool usablePolygon(const b2Vec2* p, int n) {
  if (n < 3) return false;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (b2DistanceSquared(p[i], p[j]) < 0.25f * b2_linearSlop * b2_linearSlop) return false;
  // The fan of cross products sums to twice the signed area: a 2 by 1 box gives 2 + 2 = 4.
  // Mirroring can flip the sign, hence fabs.
  float area = 0;
  for (int i = 1; i + 1 < n; ++i) area += b2Cross(p[i] - p[0], p[i + 1] - p[0]);
  return std::fabs(area) > 1e-6f;
}

Collider::Collider(ColliderDef def) : def_(def), info_(std::make_unique<FixtureInfo>()) {}

Collider::~Collider() = default;

void Collider::onAttach() {
  info_->colliderObject = object().ref();
  // The id must be set before rebuild, since contacts are counted per pair of ids.
  info_->colliderId = object().host().physics().nextColliderId();
  info_->trigger = def_.trigger;
  rebuild();
}

void Collider::onShownChanged(bool shown) {
  if (shown)
    rebuild();
  else
    dropFixtures();
}

void Collider::onDetach() {
  dropFixtures();
  if (ownBody_) {
    object().host().physics().destroyBody(*ownBody_);
    ownBody_ = nullptr;
  }
}

void Collider::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  info_->enabled = enabled;
  if (!object().isAttached()) return;
  enabled ? rebuild() : dropFixtures();
}

void Collider::rebuild() {
  // This must run while body_ still names the old body, because targetBody may replace it.
  dropFixtures();
  if (!object().isAttached() || !enabled_ || !object().shown()) return;
  createFixtures();
}

b2Body* Collider::targetBody() {
  body_ = object().getInParents<Body>();
  if (body_) {
    if (ownBody_) {
      object().host().physics().destroyBody(*ownBody_);
      ownBody_ = nullptr;
    }
    return body_->box2d();  // null until the body attaches; it rebuilds us then
  }
  if (!ownBody_) {
    b2BodyDef d;
    Vec3 p = object().position();
    d.position.Set(p.x, p.y);
    d.angle = radians(object().worldAngle());
    d.type = b2_staticBody;
    ownBody_ = &object().host().physics().createBody(d, object(), false);
  }
  return ownBody_->body;
}

void Collider::createFixtures() {
  b2Body* body = targetBody();
  if (!body) return;
  PhysicsLayers& layers = object().host().physics().layers();
  b2FixtureDef fd;
  fd.density = def_.density;
  fd.friction = def_.friction;
  fd.restitution = def_.restitution;
  fd.isSensor = def_.trigger;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(info_.get());
  // Layer 3 becomes bit value 8; the layer must be 0 to 15 to fit the 16 bits.
  fd.filter.categoryBits = static_cast<uint16_t>(1u << def_.layer);
  fd.filter.maskBits = static_cast<uint16_t>(layers.mask(def_.layer));
  // Shapes are given in this object's space; the body's frame is the body
  // object's position and angle (mirroring is baked into the points).
  auto toBody = [&](Vec2 local) {
    Vec2 w = object().toWorld(local);
    return body->GetLocalPoint({w.x, w.y});
  };
  if (float r = circleRadius(); r > 0) {
    b2CircleShape c;
    c.m_radius = r;
    c.m_p = toBody(def_.offset);
    // CreateFixture clones the shape, so a local one will do.
    fd.shape = &c;
    fixtures_.push_back(body->CreateFixture(&fd));
    object().host().physics().fixtureMade(*fixtures_.back());
  }
  for (const auto& piece : outline()) {
    b2Vec2 pts[b2_maxPolygonVertices];
    int n = 0;
    for (Vec2 p : piece)
      if (n < b2_maxPolygonVertices) pts[n++] = toBody(p + def_.offset);
    b2PolygonShape poly;
    if (!usablePolygon(pts, n)) continue;  // Box2D would assert on it
    poly.Set(pts, n);
    fd.shape = &poly;
    fixtures_.push_back(body->CreateFixture(&fd));
    object().host().physics().fixtureMade(*fixtures_.back());
  }
  // Box2D derives mass from density and area, so each fixture change needs the body's set mass
  // restored.
  if (body_) {
    body_->addCollider(this);
    body_->refreshMass();
  }
  object().host().physics().wakeAround(*body);
}

void Collider::dropFixtures() {
  if (fixtures_.empty()) return;
  // Forgetting the pairs first means the EndContact calls from DestroyFixture find no entry and
  // send no exit events.
  object().host().physics().forgetCollider(info_->colliderId);
  for (b2Fixture* f : fixtures_) {
    object().host().physics().fixtureGoing(*f);
    f->GetBody()->DestroyFixture(f);
  }
  fixtures_.clear();
  if (body_) {
    body_->removeCollider(this);
    body_->refreshMass();
  }
}

// Destroying the body frees its fixtures, so only the pointers are cleared here. The body's
// collider list is left alone because Body::onDetach is looping over it. With fixtures_ empty, a
// later dropFixtures returns before touching body_.
void Collider::forgetFixtures() {
  object().host().physics().forgetCollider(info_->colliderId);
  fixtures_.clear();
}

// Corners run counter-clockwise around the origin; createFixtures adds the offset.
std::vector<std::vector<Vec2>> BoxCollider::outline() const {
  float hx = size_.x / 2, hy = size_.y / 2;
  return {{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}};
}

// Cut once here, so later rebuilds reuse the pieces.
PolygonCollider::PolygonCollider(std::vector<Vec2> points, ColliderDef def)
    : Collider(def), pieces_(triangulate(std::move(points))) {}

}  // namespace engine
