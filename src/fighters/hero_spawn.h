#pragma once
// Where the hero enters each battle map: x drawn from a closed range, a
// fixed y, at the fighters' depth.
#include <optional>

namespace zubly {

struct SpawnArea {
  float xFrom = 0, xTo = 0;  // world units, both inclusive
  float y = 0;
};

inline constexpr float kFighterDepth = -1.0f;

// The spawn area of map `lvl` (1 to 5); nothing for any other number.
std::optional<SpawnArea> heroSpawnArea(int lvl);

}  // namespace zubly
