#pragma once
// What a battle map may hold, beyond the Tiled reader's own limits (numbers
// that fit, positions inside the world): checked before a map is built, so
// a map beyond them is refused with a message instead of stalling the game.
//
// Measured with bench/map_limits_bench.cpp (map1 filled up with one class,
// strewn over the arena and all piled on one spot; a desktop CPU, 15 cores
// shared with other builds): at 256 objects a settled frame costs at most
// 0.1 ms for every static class and 0.4 ms with 214 extra heroes; piled
// crates and bots are the dear ones (2.8 ms a frame over the first second
// and a 67 ms first frame with 214 piled crates, 1 ms a frame with 214
// bots), so they have limits of their own, at which the first second stays
// near 0.13 ms a frame.
#include <cstddef>
#include <string>

namespace zubly::map_limits {

// Objects in all layers together.
inline constexpr size_t kMaxObjects = 256;

// Classes with a lower limit of their own: the dynamic crates (every pair
// that touches is a contact to solve) and the bots (each one steers, looks
// for the others and fires).
struct ClassLimit {
  const char* cls;
  size_t most;
};
inline constexpr ClassLimit kClassLimits[] = {{"box", 32}, {"bot", 32}};

// The most objects of class `cls` a map may hold.
inline size_t mostOfClass(const std::string& cls) {
  for (const ClassLimit& l : kClassLimits)
    if (cls == l.cls) return l.most;
  return kMaxObjects;
}

// The smallest width and height of a rectangle piece (platform, water,
// crate, ...), world units: thinner pieces have no usable collider.
inline constexpr float kMinPieceSize = 0.05f;

}  // namespace zubly::map_limits
