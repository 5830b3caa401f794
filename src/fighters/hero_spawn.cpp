/*
 * A fixed table turns a map number into the strip where the hero appears.
 */
#include "fighters/hero_spawn.h"

#include <array>

namespace zubly {

std::optional<SpawnArea> heroSpawnArea(int lvl) {
  static constexpr std::array<SpawnArea, 5> kAreas{{
      {-56.0f, -46.0f, 2.8f},
      {-60.0f, -43.0f, 3.7f},
      {-59.0f, -45.0f, 4.3f},
      {-56.0f, -46.0f, 3.45f},
      {-58.0f, -43.0f, 3.85f},
  }};
  if (lvl < 1 || lvl > static_cast<int>(kAreas.size())) return std::nullopt;
  // Map 1 is row 0, so map 5 reads index 4.
  return kAreas[lvl - 1];
}

}  // namespace zubly
