/*
 * Holds object pointers sorted by serial, finds places by binary search, and raises the version on
 * each real change so that a visit under way knows to look up its place again.
 */
#include "platform/object_list.h"

#include <algorithm>

namespace engine {

static bool serialBelow(const Object* o, uint64_t serial) { return o->serial() < serial; }

bool ObjectList::contains(const Object& o) const {
  auto it = std::lower_bound(items_.begin(), items_.end(), o.serial(), serialBelow);
  return it != items_.end() && *it == &o;
}

void ObjectList::insert(Object& o) {
  // Nearly always the newest object: the back is checked first.
  if (items_.empty() || items_.back()->serial() < o.serial()) {
    items_.push_back(&o);
  } else {
    auto it = std::lower_bound(items_.begin(), items_.end(), o.serial(), serialBelow);
    if (it != items_.end() && *it == &o) return;
    items_.insert(it, &o);
  }
  ++version_;
}

void ObjectList::erase(const Object& o) {
  auto it = std::lower_bound(items_.begin(), items_.end(), o.serial(), serialBelow);
  if (it == items_.end() || *it != &o) return;
  items_.erase(it);
  ++version_;
}

size_t ObjectList::after(uint64_t serial) const {
  // The object with this serial may already be gone: after 5, the serials 3, 5, 8 give index 2,
  // and 3, 8 give index 1.
  auto it = std::upper_bound(items_.begin(), items_.end(), serial,
                             [](uint64_t s, const Object* o) { return s < o->serial(); });
  return static_cast<size_t>(it - items_.begin());
}

}  // namespace engine
