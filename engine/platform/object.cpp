#include "platform/object.h"

#include <algorithm>

#include "platform/object_host.h"

namespace engine {

// Needs object_, which attach sets, so it cannot be used in a component's constructor.
Game& Component::game() const { return object_->game(); }

Object::Object(ObjectHost& host, ObjectRef self, std::string name)
    : host_(host), game_(host.runningGame()), self_(self), name_(std::move(name)) {}

void Behaviour::scheduleCall(Scheduler::Call call, double delaySeconds) {
  // A removed behaviour's pending calls are dropped; it stays in memory as
  // long as its object, which outlives every call it owns.
  object().host().scheduleCall(
      object(),
      [this, call = std::move(call)] {
        if (!removed()) call();
      },
      delaySeconds);
}

Object::~Object() = default;

void Object::refreshShown() {
  bool now = active_ && (!parent_ || parent_->shown_);
  if (now == shown_) return;  // and so for everything below
  shown_ = now;
  for (Object* child : children_) child->refreshShown();
}

void Object::setActive(bool active) {
  if (active_ == active) return;
  bool wasShown = shown_;
  active_ = active;
  refreshShown();
  if (shown_ != wasShown) host_.onShownChanged(*this, !wasShown);
}

void Object::notifyShownChanged(bool shown) {
  if (shown) releaseSpent_ = false;
  if (attached_)
    for (auto& c : components_) c->onShownChanged(shown);
  for (Object* child : children_)
    if (child->active_) child->notifyShownChanged(shown);
}

Object& Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// Goes through the whole subtree even when this pose is already dropped: a child's pose can be
// known while its parent's is not, since toWorld walks the chain without filling the parents'
// poses.
void Object::invalidateWorld() {
  worldKnown_ = false;
  for (Object* child : children_) child->invalidateWorld();
}

void Object::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  invalidateWorld();
}

void Object::setParent(Object* parent) {
  Vec3 world = position();
  bool wasShown = shown();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  refreshShown();
  invalidateWorld();
  setPosition(world);
  // Moving under a hidden parent hides the object (and the reverse shows it).
  if (shown() != wasShown) host_.onShownChanged(*this, !wasShown);
}

void Object::setRotation(Vec3 eulerDegrees) {
  if (eulerDegrees == localRotation_) return;  // carried things are turned every frame, mostly to where they are
  localRotation_ = eulerDegrees;
  invalidateWorld();
  float a = radians(eulerDegrees.z);
  turnCos_ = std::cos(a);
  turnSin_ = std::sin(a);
  mirrors_ = std::cos(radians(eulerDegrees.y)) < 0;
}

const Object::WorldPose& Object::workOutWorld() const {
  WorldPose w;
  if (parent_) {
    Vec2 p = parent_->toWorld(localPosition_.xy());
    w.position = {p.x, p.y, worldZ()};
  } else {
    w.position = localPosition_;
  }
  // A mirrored parent turns its children's angles the other way.
  for (const Object* o = this; o; o = o->parent_) {
    // A child at 30 degrees under a mirrored parent at 10 ends at -30 + 10 = -20.
    w.angle = (o->mirrors_ ? -w.angle : w.angle) + o->localRotation_.z;
    w.mirrored = w.mirrored != o->mirrors_;
  }
  world_ = w;
  worldKnown_ = true;
  return world_;
}

Vec2 Object::up() const {
  float a = radians(worldAngle());
  return {-std::sin(a), std::cos(a)};
}

Vec2 Object::toWorld(Vec2 local) const {
  // Each object's local transform in turn: mirror, then turn, then move.
  for (const Object* o = this; o; o = o->parent_) {
    if (o->mirrors_) local.x = -local.x;
    const float c = o->turnCos_, s = o->turnSin_;
    const Vec3 t = o->localPosition_;
    // With a turn of 90 at (5, 0), the point (1, 0) lands on (5, 1); mirrored first, on (5, -1).
    local = {t.x + c * local.x - s * local.y, t.y + s * local.x + c * local.y};
  }
  return local;
}

float Object::worldZ() const { return parent_ ? parent_->worldZ() + localPosition_.z : localPosition_.z; }

Vec2 Object::toLocal(Vec2 point) const {
  // The chain composes to: move, turn by the world angle, mirror.
  const WorldPose& w = world();
  // The sine and cosine are worked out once per pose; w refers to world_, so it sees them.
  if (!w.hasTurn) {
    float a = radians(w.angle);
    world_.turnCos = std::cos(a);
    world_.turnSin = std::sin(a);
    world_.hasTurn = true;
  }
  const float c = w.turnCos, s = w.turnSin;
  Vec2 d = {point.x - w.position.x, point.y - w.position.y};
  Vec2 p = {c * d.x + s * d.y, -s * d.x + c * d.y};
  if (w.mirrored) p.x = -p.x;
  return p;
}

void Object::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
  } else {
    Vec2 p = parent_->toLocal(world.xy());
    localPosition_ = {p.x, p.y, world.z - parent_->worldZ()};
  }
  invalidateWorld();
}

void Object::attach(std::unique_ptr<Component> c, Behaviour* behaviour) {
  c->object_ = this;
  components_.push_back(std::move(c));
  if (behaviour) {
    behaviours_.push_back(behaviour);
    host_.onBehaviourAdded(*this, *behaviour);
  }
  if (!attached_) return;  // the object's first showing attaches everything
  components_.back()->onAttach();
  host_.onComponentAdded(*this);
}

}  // namespace engine
