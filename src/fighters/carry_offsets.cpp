#include "fighters/carry_offsets.h"

namespace zubly {

const std::array<CarryOffset, 5>& gunOffsets() {
  static const std::array<CarryOffset, 5> table{{
      {-0.10f, 0.10f, -0.17f, kGunDepthLeft, kGunDepthRight},  // gun1
      {-0.17f, 0.17f, -0.17f, kGunDepthLeft, kGunDepthRight},  // gun3
      {-0.18f, 0.18f, -0.17f, kGunDepthLeft, kGunDepthRight},  // gun4
      {-0.25f, 0.25f, -0.16f, kGunDepthLeft, kGunDepthRight},  // gun5
      {0.18f, -0.18f, -0.13f, kGunDepthLeft, kGunDepthRight},  // gun7
  }};
  return table;
}

const std::array<CarryOffset, 11>& hatOffsets() {
  static const std::array<CarryOffset, 11> table{{
      {0.06f, -0.06f, 0.23f},                // hat1
      {-0.03f, 0.03f, 0.26f},                // hat2
      {0.04f, -0.04f, 0.20f},                // hat3
      {-0.06f, 0.06f, 0.39f},                // hat4
      {-0.04f, 0.04f, 0.32f},                // hat5
      {0.0f, 0.0f, 0.22f},                   // hat6
      {-0.06f, 0.06f, 0.28f},                // hat7
      {-0.04f, 0.04f, 0.13f, -1.1f, -1.1f},  // hat8 sits just in front of the body
      {-0.04f, 0.04f, 0.34f},                // hat9
      {-0.02f, 0.02f, 0.40f},                // hat10
      {0.025f, -0.025f, 0.21f},              // hat11
  }};
  return table;
}

}  // namespace zubly
