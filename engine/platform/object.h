#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform
// and attached components. "Shown" means active with every parent active.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace engine {

class Game;
class ObjectHost;

class Object {
 public:
  Object(ObjectHost& host, ObjectRef self, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Game& game() const { return game_; }
  ObjectHost& host() const { return host_; }
  ObjectRef ref() const { return self_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_; }
  void setActive(bool active);
  bool shown() const { return shown_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Keeps the world position; local coordinates follow the new parent.
  void setParent(Object* parent);
  Object& root();

  // Transform. The local position and rotation (Euler degrees) are relative
  // to the parent; the world ones compose the chain of parents: rotation
  // about z turns, a half turn about y mirrors x
  // (the fighters' facing). Rotation about x is kept but not composed.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Vec3 position() const { return parent_ ? world().position : localPosition_; }
  void setPosition(Vec3 worldPosition);
  Vec3 rotation() const { return localRotation_; }
  void setRotation(Vec3 eulerDegrees);
  // Rotation about z in the world, degrees.
  float worldAngle() const { return world().angle; }
  // Whether the world transform mirrors x (an odd number of half turns about y).
  bool mirroredX() const { return world().mirrored; }
  // The object's up direction in the world (turns with rotation about z).
  Vec2 up() const;
  // Maps a point from this object's local space into the world.
  Vec2 toWorld(Vec2 local) const;
  // Maps a world point into this object's local space.
  Vec2 toLocal(Vec2 world) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    static_cast<Component&>(ref).kind_ = componentKind<T>();
    Behaviour* behaviour = nullptr;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      behaviour = &ref;
      behaviour->hooks_ = Behaviour::hooksOf<T>();
    }
    attach(std::move(c), behaviour);
    return ref;
  }
  // The first component that is a T (its class, a base of it or an
  // interface it implements), in the order they were added.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (c->removed())
        continue;
      else if (T* t = componentAs<T>(*c))
        return t;
    return nullptr;
  }
  // Calls `f(T&)` for every component that is a T, in the order they were added.
  template <class T, class F>
  void forEach(F&& f) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (components_[i]->removed())
        continue;
      else if (T* t = componentAs<T>(*components_[i]))
        f(*t);
  }
  // The first component of type T on this object or its parents.
  template <class T>
  T* getInParents() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  // The first component of type T on this object or below it, depth first in
  // the order the children were added.
  template <class T>
  T* getInChildren() const {
    if (T* t = get<T>()) return t;
    for (const Object* child : children_)
      if (T* t = child->getInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The components that are behaviours, in the order they were added.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  // Counts up with every object made: later objects have larger serials.
  uint64_t serial() const { return serial_; }

  // A button that leads away (it loads a scene, it starts a battle) acts on
  // its first release only, until it is shown again: later releases, of
  // other fingers or keys, do nothing (Game::pointerUp).
  void setOneReleasePerShowing(bool once) { oneReleasePerShowing_ = once; }
  bool oneReleasePerShowing() const { return oneReleasePerShowing_; }
  bool releaseSpent() const { return releaseSpent_; }
  // A one-release button whose action could not be done (its write failed)
  // takes a release again.
  void rearmRelease() { releaseSpent_ = false; }
  // The frame (Game::framesRun) of the last release that acted; -1 before.
  int64_t actedFrame() const { return actedFrame_; }

  // Pending removal: set by Game::destroy, effective at the end of the frame.
  bool removed() const { return removed_; }
  bool keepsAcrossScenes() const { return keep_; }
  bool isAttached() const { return attached_; }

 private:
  friend class Game;
  friend class ObjectStore;
  void attach(std::unique_ptr<Component> c, Behaviour* behaviour);
  void notifyShownChanged(bool shown);
  // Works out `shown_` again here and below, where it changed.
  void refreshShown();
  // World z: the sum of the local ones down the chain of parents.
  float worldZ() const;
  // The world transform, worked out from the chain when first asked after a
  // change to this object or a parent, and kept until the next.
  struct WorldPose {
    Vec3 position;
    float angle = 0;  // degrees
    bool mirrored = false;
    bool hasTurn = false;            // turnCos and turnSin are worked out
    float turnCos = 1, turnSin = 0;  // of the angle
  };
  const WorldPose& world() const { return worldKnown_ ? world_ : workOutWorld(); }
  const WorldPose& workOutWorld() const;
  // This object's and its children's world transforms changed.
  void invalidateWorld();

  ObjectHost& host_;
  Game& game_;
  ObjectRef self_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool removed_ = false;
  bool keep_ = false;
  bool overlay_ = false;
  bool attached_ = false;
  uint32_t slot_ = 0;
  uint64_t serial_ = 0;
  uint8_t hooks_ = 0;           // every hook any of its behaviours has
  bool awaitingStart_ = false;  // in the game's queue of behaviours to start
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  bool shown_ = true;  // active, and every parent too
  // Presses (Game::pointerDown/pointerUp): the frame of the last release
  // that acted, and whether a one-release button has had its release.
  int64_t actedFrame_ = -1;
  bool oneReleasePerShowing_ = false;
  bool releaseSpent_ = false;
  Vec3 localPosition_;
  Vec3 localRotation_;
  // Of the local rotation, kept for the transforms: the turn about z and
  // whether the half turn about y mirrors x.
  float turnCos_ = 1, turnSin_ = 0;
  bool mirrors_ = false;
  mutable bool worldKnown_ = false;
  mutable WorldPose world_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
};

}  // namespace engine
