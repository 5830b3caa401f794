/*
 * Hands out slots for scene objects, tears them down in stages and turns weak references back into
 * pointers. The slots own the objects while the ordered list holds plain pointers, so both must
 * change together. An object marked removed still resolves until the next purge frees it.
 */
#include "platform/object_store.h"

#include <algorithm>

namespace engine {

Object* ObjectRef::get() const { return store_ ? store_->resolve(index_, generation_) : nullptr; }

ObjectStore::~ObjectStore() {
  // Components may reach other objects while detaching; detach everything
  // first, then free.
  for (Object* o : order_) o->removed_ = true;
  for (Object* o : order_)
    for (auto& c : o->components_)
      if (!c->removed()) c->onDetach();
  order_.clear();
  slots_.clear();
}

Object& ObjectStore::create(std::string name) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<Object>(host_, ObjectRef(this, index, slot.generation), std::move(name));
  slot.object->slot_ = index;
  // Incrementing first leaves 0 unused, which ObjectList::visit relies on as a start below every
  // serial.
  slot.object->serial_ = ++serials_;
  order_.push_back(slot.object.get());
  return *slot.object;
}

Object* ObjectStore::resolve(uint32_t index, uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  const Slot& s = slots_[index];
  return s.generation == generation ? s.object.get() : nullptr;
}

void ObjectStore::purgeRemoved(const std::function<void()>& beforeFree) {
  // A child put under a parent after the parent was marked goes with it.
  for (Object* o : order_)
    for (Object* p = o->parent_; p && !o->removed_; p = p->parent_) o->removed_ = p->removed_;
  std::vector<Object*> gone;
  for (Object* o : order_)
    if (o->removed_) gone.push_back(o);
  if (gone.empty()) return;
  std::erase_if(order_, [](Object* o) { return o->removed_; });
  for (Object* o : gone)
    for (auto& c : o->components_)
      if (!c->removed()) c->onDetach();  // a removed behaviour had its detach
  // Links are cut before anything is freed, so a surviving parent keeps no pointer to a freed
  // child.
  for (Object* o : gone) {
    if (o->parent_ && !o->parent_->removed_) std::erase(o->parent_->children_, o);
    for (Object* child : o->children_) child->parent_ = nullptr;
  }
  if (beforeFree) beforeFree();
  for (Object* o : gone) {
    Slot& slot = slots_[o->slot_];
    // Copied now because the reset destroys o.
    uint32_t index = o->slot_;
    slot.object.reset();
    // If slot 3 was at generation 0 it moves to 1, so a reference (3, 0) stays absent even after
    // reuse.
    ++slot.generation;
    free_.push_back(index);
  }
}

}  // namespace engine
