#pragma once
// Up to 16 named physics layers (Box2D's filter bits) and a symmetric matrix of which layers meet.
// Every pair meets until the game says otherwise.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kCount = 16;
  PhysicsLayers();

  // The index of a named layer, giving the next free one to a new name.
  int layer(const std::string& name);
  void setCollides(int a, int b, bool collide);
  bool collides(int a, int b) const { return (masks_[a] >> b) & 1u; }
  uint32_t mask(int layer) const { return masks_[layer]; }
  // A mask holding the named layers, for overlap probes.
  uint32_t maskOf(std::initializer_list<int> layers) const;

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> masks_;  // bit b: meets layer b
  int used_ = 1;                        // layer 0 is "default"
};

}  // namespace engine
