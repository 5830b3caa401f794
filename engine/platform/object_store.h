#pragma once
// Owns every scene object. Slots are reused with a generation count so weak
// references to removed objects read as absent. Objects are listed in
// creation order, which keeps iteration (and so the whole game) deterministic.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace engine {

class ObjectStore {
 public:
  explicit ObjectStore(ObjectHost& host) : host_(host) {}
  ~ObjectStore();

  Object& create(std::string name);
  Object* resolve(uint32_t index, uint32_t generation) const;
  // Objects in creation order, removed ones excluded once purged.
  const std::vector<Object*>& objects() const { return order_; }
  // The serial the next object will get: every object made so far has a smaller one.
  uint64_t nextSerial() const { return serials_ + 1; }
  // Frees the objects marked removed (children were marked with them).
  // `beforeFree` sees them once they are detached, before they go.
  void purgeRemoved(const std::function<void()>& beforeFree = {});

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    uint32_t generation = 0;
  };
  ObjectHost& host_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<Object*> order_;
  uint64_t serials_ = 0;
};

}  // namespace engine
