/*
 * Maps layer names to bit positions and keeps the matrix symmetric by writing both rows of a pair.
 */
#include "platform/physics/physics_layers.h"

#include <stdexcept>

namespace engine {

PhysicsLayers::PhysicsLayers() {
  masks_.fill(0xFFFFu);
  names_[0] = "default";
}

int PhysicsLayers::layer(const std::string& name) {
  for (int i = 0; i < used_; ++i)
    if (names_[i] == name) return i;
  if (used_ == kCount) throw std::runtime_error("too many physics layers: " + name);
  names_[used_] = name;
  return used_++;
}

void PhysicsLayers::setCollides(int a, int b, bool collide) {
  auto set = [collide](uint32_t& m, int bit) { m = collide ? (m | (1u << bit)) : (m & ~(1u << bit)); };
  set(masks_[a], b);
  set(masks_[b], a);
}

// Layers 0 and 2 give 1 + 4 = 5; an empty list gives 0, which matches no fixture in a probe.
uint32_t PhysicsLayers::maskOf(std::initializer_list<int> layers) const {
  uint32_t m = 0;
  for (int l : layers) m |= 1u << l;
  return m;
}

}  // namespace engine
