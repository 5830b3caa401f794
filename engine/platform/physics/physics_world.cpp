#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/behaviour.h"
#include "platform/object.h"

// Box2D 2.4 times every part of b2World::Step with b2Timer for its
// b2Profile, reading the clock several times a step; the game never reads
// that profile. The library calls its timer through the dynamic linker, so
// these definitions, linked into the program, take the library's place and
// leave the profile at zero. (Nothing else in the game uses b2Timer.)
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace engine {

FixtureInfo* fixtureInfo(const b2Fixture* f) {
  return reinterpret_cast<FixtureInfo*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

static BodyLink* linkOf(const b2Body* b) {
  return reinterpret_cast<BodyLink*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}

ContactSide contactSideOf(const b2Fixture* f) {
  ContactSide side;
  if (const FixtureInfo* info = fixtureInfo(f)) side.collider = info->colliderObject;
  if (const BodyLink* link = linkOf(f->GetBody())) side.body = link->object;
  return side;
}

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, -9.81f)) {
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
}

PhysicsWorld::~PhysicsWorld() {
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
}

void PhysicsWorld::setGravity(Vec2 g) { world_.SetGravity({g.x, g.y}); }

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

BodyLink& PhysicsWorld::createBody(const b2BodyDef& def, Object& follows, bool writesRotation) {
  auto link = std::make_unique<BodyLink>();
  b2BodyDef d = def;
  d.userData.pointer = reinterpret_cast<uintptr_t>(link.get());
  link->body = world_.CreateBody(&d);
  link->object = follows.ref();
  link->position = {d.position.x, d.position.y};
  link->angle = d.angle;
  link->objectPosition = follows.position().xy();
  link->objectAngle = follows.worldAngle();
  link->writesRotation = writesRotation;
  links_.push_back(std::move(link));
  return *links_.back();
}

void PhysicsWorld::destroyBody(BodyLink& link) {
  sensors_.drop(world_, link);
  world_.DestroyBody(link.body);
  std::erase_if(links_, [&link](const std::unique_ptr<BodyLink>& l) { return l.get() == &link; });
}

void PhysicsWorld::forgetCollider(uint64_t colliderId) {
  std::erase_if(touching_, [colliderId](const auto& entry) {
    return entry.first.first == colliderId || entry.first.second == colliderId;
  });
}

// Objects moved by code (or following a moved parent) carry their bodies
// along. Box2D updates only the contacts of awake bodies, and makes no
// contact between two resting ones, so a blade swung onto a fighter at rest
// would go unnoticed: a placed kinematic body is kept awake, which has Box2D
// update all its contacts (and wake what it now pushes); a placed static
// body cannot be, so the sleepers it leaves or lands on are woken.
void PhysicsWorld::syncBodiesFromObjects() {
  for (auto& link : links_) {
    Object* o = link->object.get();
    if (!o || !link->body->IsEnabled()) continue;
    Vec2 p = o->position().xy();
    float deg = o->worldAngle();
    if (p == link->objectPosition && deg == link->objectAngle) continue;
    float angle = radians(deg);
    b2Body& body = *link->body;
    if (body.GetType() == b2_staticBody) wakeAround(body);  // those it leaves
    body.SetTransform({p.x, p.y}, angle);
    wakeAround(body);  // those it lands on
    link->position = p;
    link->angle = angle;
    link->objectPosition = p;
    link->objectAngle = deg;
  }
}

void PhysicsWorld::syncObjectsFromBodies() {
  for (auto& link : links_) {
    Object* o = link->object.get();
    if (!o || !link->body->IsEnabled()) continue;
    b2Vec2 bp = link->body->GetPosition();
    float angle = link->body->GetAngle();
    if (bp.x == link->position.x && bp.y == link->position.y && angle == link->angle) continue;
    Vec3 p = o->position();
    o->setPosition({bp.x, bp.y, p.z});
    if (link->writesRotation) {
      // Turn the local z so the world angle lands on the body's; under a
      // mirrored parent a local turn shows the other way round.
      float sign = o->parent() && o->parent()->mirroredX() ? -1.0f : 1.0f;
      Vec3 r = o->rotation();
      o->setRotation({r.x, r.y, r.z + sign * (degrees(angle) - o->worldAngle())});
    }
    link->position = {bp.x, bp.y};
    link->angle = angle;
    link->objectPosition = o->position().xy();
    link->objectAngle = o->worldAngle();
  }
}

bool filtersMeet(const b2Filter& a, const b2Filter& b) {
  return (a.maskBits & b.categoryBits) && (b.maskBits & a.categoryBits);
}

bool filtersMeet(const b2Fixture* a, const b2Fixture* b) { return filtersMeet(a->GetFilterData(), b->GetFilterData()); }

b2AABB grownForOverlap(b2AABB box) {
  constexpr float kMargin = 0.01f;  // m
  box.lowerBound -= b2Vec2(kMargin, kMargin);
  box.upperBound += b2Vec2(kMargin, kMargin);
  return box;
}

namespace {

// Whether `other` may meet child `child` of `probe` and overlaps it.
bool touches(const b2Fixture* probe, int child, const b2Fixture* other) {
  if (!filtersMeet(probe, other)) return false;
  for (int c = 0; c < other->GetShape()->GetChildCount(); ++c)
    if (b2TestOverlap(grownForOverlap(probe->GetAABB(child)), other->GetAABB(c)) &&
        b2TestOverlap(probe->GetShape(), child, other->GetShape(), c, probe->GetBody()->GetTransform(),
                      other->GetBody()->GetTransform()))
      return true;
  return false;
}

}  // namespace

namespace {

struct SleeperWaker : b2QueryCallback {
  const b2Fixture* probe = nullptr;
  int child = 0;
  bool ReportFixture(b2Fixture* f) override {
    b2Body* other = f->GetBody();
    if (other->GetType() == b2_dynamicBody && !other->IsAwake() && other != probe->GetBody() && touches(probe, child, f))
      other->SetAwake(true);
    return true;
  }
};

}  // namespace

// A kinematic body is woken itself: Box2D then updates its contacts with
// sleepers too. For a static one, those it touched are found among its
// contacts, those it now overlaps in the broad phase around each shape.
void PhysicsWorld::wakeAround(b2Body& body) {
  if (body.GetType() != b2_staticBody) {
    body.SetAwake(true);
    return;
  }
  if (!body.IsEnabled()) return;  // no broad-phase boxes to look in
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->contact->IsTouching() && e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
  SleeperWaker waker;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
      waker.probe = f;
      waker.child = c;
      world_.QueryAABB(&waker, grownForOverlap(f->GetAABB(c)));
    }
}

// A body that stopped being kinematic loses its sensor body; the pairs it
// touched end with exits, as Box2D's own would when a trigger moves away,
// and the body's own contacts take over from the next step.
void PhysicsWorld::followSensorBodies() {
  for (auto& link : links_) {
    if (link->body->GetType() == b2_kinematicBody) {
      sensors_.follow(world_, *link);
    } else if (link->sensorBody) {
      inStep_ = true;
      sensors_.drop(world_, *link);
      inStep_ = false;
    }
  }
}

void PhysicsWorld::step(float dt) {
  syncBodiesFromObjects();
  followSensorBodies();
  inStep_ = true;
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  inStep_ = false;
  syncObjectsFromBodies();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (SensorBodies::isSensorBody(a->GetBody()) || SensorBodies::isSensorBody(b->GetBody()))
    return SensorBodies::copyPairMeets(a, b);
  return b2ContactFilter::ShouldCollide(a, b);
}

static std::pair<uint64_t, uint64_t> colliderPair(const b2Fixture* a, const b2Fixture* b) {
  uint64_t ia = fixtureInfo(a)->colliderId, ib = fixtureInfo(b)->colliderId;
  return ia < ib ? std::pair{ia, ib} : std::pair{ib, ia};
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (++touching_[colliderPair(a, b)] > 1) return;  // this collider pair already touches
  bool trigger = a->IsSensor() || b->IsSensor();
  events_.push_back({trigger ? ContactEvent::TriggerEnter : ContactEvent::Solid, contactSideOf(a), contactSideOf(b)});
}

// Contacts that end because a body or fixture was removed or switched off
// outside the step end silently; only separations during the step count.
void PhysicsWorld::EndContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  auto it = touching_.find(colliderPair(a, b));
  if (it == touching_.end()) return;  // forgotten with its collider
  if (--it->second > 0) return;
  touching_.erase(it);
  if (!inStep_) return;
  if (!a->IsSensor() && !b->IsSensor()) return;
  events_.push_back({ContactEvent::TriggerExit, contactSideOf(a), contactSideOf(b)});
}

namespace {

// Calls `hook` on every behaviour of the side's body object and, when the
// collider sits on another object, of that object too.
template <class Hook>
void deliver(const ContactSide& side, Hook hook) {
  Object* body = side.body.get();
  Object* collider = side.collider.get();
  for (Object* receiver : {body, collider != body ? collider : nullptr}) {
    if (!receiver) continue;
    for (size_t i = 0; i < receiver->behaviours().size(); ++i) {
      if (!receiver->shown()) break;
      if (Behaviour* b = receiver->behaviours()[i]; !b->removed()) hook(*b);
    }
  }
}

bool bothShown(const ContactSide& a, const ContactSide& b) {
  Object* ca = a.collider.get();
  Object* cb = b.collider.get();
  return ca && cb && ca->shown() && cb->shown();
}

}  // namespace

void PhysicsWorld::dispatchContacts() {
  std::vector<ContactEvent> events;
  events.swap(events_);
  for (const ContactEvent& e : events) {
    if (!bothShown(e.a, e.b)) continue;
    switch (e.kind) {
      case ContactEvent::Solid:
        deliver(e.a, [&](Behaviour& b) {
          if (Object* o = e.b.body.get()) b.onContact(*o);
        });
        deliver(e.b, [&](Behaviour& b) {
          if (Object* o = e.a.body.get()) b.onContact(*o);
        });
        break;
      case ContactEvent::TriggerEnter:
        deliver(e.a, [&](Behaviour& b) {
          if (Object* o = e.b.collider.get()) b.onTriggerEnter(*o);
        });
        deliver(e.b, [&](Behaviour& b) {
          if (Object* o = e.a.collider.get()) b.onTriggerEnter(*o);
        });
        break;
      case ContactEvent::TriggerExit:
        deliver(e.a, [&](Behaviour& b) {
          if (Object* o = e.b.collider.get()) b.onTriggerExit(*o);
        });
        deliver(e.b, [&](Behaviour& b) {
          if (Object* o = e.a.collider.get()) b.onTriggerExit(*o);
        });
        break;
    }
  }
}

namespace {

struct CircleProbe : b2QueryCallback {
  b2CircleShape circle;
  b2Transform at;
  uint32_t mask;
  bool includeTriggers;
  bool stopAtFirst;
  std::vector<Object*> found;
  bool any = false;

  bool ReportFixture(b2Fixture* f) override {
    const FixtureInfo* info = fixtureInfo(f);
    if (!info || !info->enabled || !f->GetBody()->IsEnabled()) return true;
    if (!(f->GetFilterData().categoryBits & mask) || SensorBodies::isSensorBody(f->GetBody())) return true;
    if (f->IsSensor() && !includeTriggers) return true;
    for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
      if (!b2TestOverlap(&circle, 0, f->GetShape(), c, at, f->GetBody()->GetTransform())) continue;
      any = true;
      if (Object* o = info->colliderObject.get(); o && std::find(found.begin(), found.end(), o) == found.end())
        found.push_back(o);
      return !stopAtFirst;
    }
    return true;
  }
};

}  // namespace

static CircleProbe probeAt(Vec2 c, float r, uint32_t mask, bool triggers, bool first) {
  CircleProbe p;
  p.circle.m_radius = r;
  p.at.Set({c.x, c.y}, 0);
  p.mask = mask;
  p.includeTriggers = triggers;
  p.stopAtFirst = first;
  return p;
}

static CircleProbe probe(const b2World& world, Vec2 c, float r, uint32_t mask, bool triggers, bool first) {
  CircleProbe p = probeAt(c, r, mask, triggers, first);
  b2AABB box;
  box.lowerBound = {c.x - r, c.y - r};
  box.upperBound = {c.x + r, c.y + r};
  world.QueryAABB(&p, box);
  return p;
}

bool PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t mask, bool triggers) const {
  return probe(world_, center, radius, mask, triggers, true).any;
}

// A body's contacts cover every fixture whose box comes near its own, which
// is where a probe beside it mostly finds what it looks for; the test of
// each is the broad phase's, so the answer is the same either way.
bool PhysicsWorld::overlapCircleNear(const b2Body* near, Vec2 center, float radius, uint32_t mask) const {
  if (near && near->IsEnabled()) {
    CircleProbe p = probeAt(center, radius, mask, true, true);
    for (const b2ContactEdge* e = const_cast<b2Body*>(near)->GetContactList(); e; e = e->next) {
      const b2Contact* c = e->contact;
      b2Fixture* other = c->GetFixtureA()->GetBody() == near ? const_cast<b2Fixture*>(c->GetFixtureB())
                                                             : const_cast<b2Fixture*>(c->GetFixtureA());
      p.ReportFixture(other);
      if (p.any) return true;
    }
  }
  return overlapCircle(center, radius, mask);
}

std::vector<Object*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, uint32_t mask, bool triggers) const {
  return probe(world_, center, radius, mask, triggers, false).found;
}

}  // namespace engine
