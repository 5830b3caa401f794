#pragma once
// What a battle map may hold, beyond the Tiled reader's own limits (numbers
// that fit, positions inside the world): a map beyond them is refused with a
// message instead of stalling the game.
//
// Measured with bench/map_limits_bench.cpp (map1, itself 69 objects, filled
// up with one class at a time, strewn over the arena or all piled on one
// spot; a desktop CPU shared with other builds). At 256 objects every class
// that does not move stays under 0.06 ms a frame, even piled. What moves is
// dear when piled, every pair touching: 187 piled crates, barrels, balls or
// jumpers cost 2 to 9 ms a frame over the first second, with first frames
// of 35 to 67 ms. Hence a limit on moving bodies: at the limit (44 piled
// extra ones with map1's own 20) the first second averages at most 0.62 ms
// a frame for every class that moves and its worst frame stays under 2.7 ms.
#include <cstddef>

namespace zubly::map_limits {

// Objects in all layers together, counted before anything is built. The
// game's own maps hold 59 to 90.
inline constexpr size_t kMaxObjects = 256;

// Bodies that move (dynamic or kinematic: crates, moving props, fighters,
// the camera), counted once the map is built; every pair of them that
// touches is a contact to solve each step. The game's own maps hold 20 to 24.
inline constexpr size_t kMaxMovingBodies = 64;

// The smallest width and height of a rectangle piece (platform, water,
// crate, ...), world units: thinner pieces have no usable collider.
inline constexpr float kMinPieceSize = 0.05f;

}  // namespace zubly::map_limits
