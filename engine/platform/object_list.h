#pragma once
// Objects kept in creation order (by serial), each at most once: the game's
// queues of objects awaiting attachment or start, and the lists of objects
// whose behaviours have a per-frame or per-step hook. A visit goes through
// the objects in order and copes with objects added or taken out meanwhile.
#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace engine {

class ObjectList {
 public:
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const std::vector<Object*>& items() const { return items_; }
  bool contains(const Object& o) const;

  // Adds the object in its place; nothing when it is already there.
  void insert(Object& o);
  void erase(const Object& o);
  // Takes out every object for which `drop(Object&)` is true.
  template <class P>
  void eraseIf(P&& drop) {
    if (std::erase_if(items_, [&](Object* o) { return drop(*o); }) > 0) ++version_;
  }

  // Calls `f(Object&)` for the objects with a serial below `limit`, in
  // order. Objects added during the visit are met when they come after the
  // one being visited; objects taken out are not met.
  template <class F>
  void visit(uint64_t limit, F&& f) {
    uint64_t last = 0;  // serials start at 1
    uint64_t seen = version_;
    size_t i = 0;
    while (true) {
      if (version_ != seen) {
        i = after(last);
        seen = version_;
      }
      if (i >= items_.size() || items_[i]->serial() >= limit) return;
      Object& o = *items_[i++];
      last = o.serial();
      f(o);
    }
  }

 private:
  // The index of the first object with a serial above `serial`.
  size_t after(uint64_t serial) const;

  std::vector<Object*> items_;
  uint64_t version_ = 0;  // changes with every insertion or removal
};

}  // namespace engine
