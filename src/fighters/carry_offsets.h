#pragma once
// Where the hero carries its guns and hats: offsets from the hero's (x, y)
// in world units and the depth (z) for each facing. The guns' depth tells
// them the facing: exactly -1.2 facing left, exactly -1.19 facing right.
#include <array>

namespace zubly {

struct CarryOffset {
  float leftX = 0;   // x offset while facing left
  float rightX = 0;  // x offset while facing right
  float y = 0;
  float leftZ = -1.2f;
  float rightZ = -1.2f;
};

inline constexpr float kGunDepthLeft = -1.2f;
inline constexpr float kGunDepthRight = -1.19f;

// gun1, gun3, gun4, gun5, gun7 (gun7 sits on the side opposite the others).
const std::array<CarryOffset, 5>& gunOffsets();
// hat1 ... hat11.
const std::array<CarryOffset, 11>& hatOffsets();

}  // namespace zubly
