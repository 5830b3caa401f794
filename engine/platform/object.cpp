#include "platform/object.h"

#include <algorithm>

#include "platform/game.h"

namespace engine {

Game& Component::game() const { return object_->game(); }

Object::Object(Game& game, ObjectRef self, std::string name) : game_(game), self_(self), name_(std::move(name)) {}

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
  if (shown_ != wasShown) game_.onShownChanged(*this, !wasShown);
}

void Object::notifyShownChanged(bool shown) {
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

void Object::setParent(Object* parent) {
  Vec3 world = position();
  bool wasShown = shown();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  refreshShown();
  setPosition(world);
  // Moving under a hidden parent hides the object (and the reverse shows it).
  if (shown() != wasShown) game_.onShownChanged(*this, !wasShown);
}

void Object::setRotation(Vec3 eulerDegrees) {
  localRotation_ = eulerDegrees;
  float a = radians(eulerDegrees.z);
  turnCos_ = std::cos(a);
  turnSin_ = std::sin(a);
  mirrors_ = std::cos(radians(eulerDegrees.y)) < 0;
}

float Object::worldAngle() const {
  float a = 0;
  // A mirrored parent turns its children's angles the other way.
  for (const Object* o = this; o; o = o->parent_) a = (o->mirrors_ ? -a : a) + o->localRotation_.z;
  return a;
}

bool Object::mirroredX() const {
  bool m = false;
  for (const Object* o = this; o; o = o->parent_) m = m != o->mirrors_;
  return m;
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
    local = {t.x + c * local.x - s * local.y, t.y + s * local.x + c * local.y};
  }
  return local;
}

float Object::worldZ() const { return parent_ ? parent_->worldZ() + localPosition_.z : localPosition_.z; }

Vec3 Object::position() const {
  if (!parent_) return localPosition_;
  Vec2 p = parent_->toWorld(localPosition_.xy());
  return {p.x, p.y, worldZ()};
}

Vec2 Object::toLocal(Vec2 world) const {
  // The chain composes to: move, turn by the world angle, mirror.
  Vec3 origin = position();
  float a = radians(worldAngle()), c = std::cos(a), s = std::sin(a);
  Vec2 d = {world.x - origin.x, world.y - origin.y};
  Vec2 p = {c * d.x + s * d.y, -s * d.x + c * d.y};
  if (mirroredX()) p.x = -p.x;
  return p;
}

void Object::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  Vec2 p = parent_->toLocal(world.xy());
  localPosition_ = {p.x, p.y, world.z - parent_->worldZ()};
}

void Object::attach(std::unique_ptr<Component> c, Behaviour* behaviour) {
  c->object_ = this;
  components_.push_back(std::move(c));
  if (behaviour) {
    behaviours_.push_back(behaviour);
    game_.onBehaviourAdded(*this, *behaviour);
  }
  if (!attached_) return;  // the object's first showing attaches everything
  components_.back()->onAttach();
  game_.onComponentAdded(*this);
}

}  // namespace engine
