#pragma once
// A weak reference to a scene object: it reads as absent once the object has
// been removed, and never dangles. Slots are reused, so a generation counter
// tells a new occupant from the object that was referenced.
#include <cstdint>

namespace engine {

class Object;
class ObjectStore;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const ObjectStore* store, uint32_t index, uint32_t generation)
      : store_(store), index_(index), generation_(generation) {}

  Object* get() const;
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool refersTo(const Object* o) const { return o && get() == o; }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  const ObjectStore* store_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
