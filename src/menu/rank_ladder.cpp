/*
 * Looks a rank up by its price: 4500 gives 3, 4600 gives nothing.
 */
#include "menu/rank_ladder.h"

namespace zubly::ladder {

std::optional<int> rankPriced(int64_t price) {
  // Rank 1 is skipped so that a price of 0 finds no rank.
  for (const Rank& r : kRanks)
    if (r.number > kLowest && r.price == price) return r.number;
  return std::nullopt;
}

}  // namespace zubly::ladder
