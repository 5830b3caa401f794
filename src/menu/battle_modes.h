#pragma once
// The five battle modes of the menu, one per battle map: the least rank that
// opens each, the coins a player needs to enter it and the fee every entry
// takes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "state/vocabulary.h"

namespace zubly::modes {

struct BattleMode {
  int number = 0;          // 1 to 5
  const char* scene = "";  // the battle scene it loads
  int32_t minimum = 0;     // coins needed to enter
  int rank = 1;            // the least rank that opens it (Openlevelwithrank)
};

// The fee of every mode, coins: not the mode's minimum.
inline constexpr int32_t kEntryFee = 150;

inline constexpr int kCount = 5;
inline constexpr std::array<BattleMode, kCount> kModes{{
    {1, scenes::kMaps[0], 150, 1},
    {2, scenes::kMaps[1], 180, 2},
    {3, scenes::kMaps[2], 200, 3},
    {4, scenes::kMaps[3], 230, 4},
    {5, scenes::kMaps[4], 250, 5},
}};

// The mode of that number (1 to 5).
constexpr const BattleMode& mode(int number) { return kModes[static_cast<size_t>(number - 1)]; }

}  // namespace zubly::modes
