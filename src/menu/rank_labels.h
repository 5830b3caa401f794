#pragma once
// The menu's labels and badges that show the rank, under the field names
// the menu controller, the rank purchase and the settings panel give them,
// and the steps that fill them from the rank ladder.
#include <array>

#include "platform/object_ref.h"
#include "state/language.h"

namespace zubly {

// The current rank's title (`nameuro`, `zvanopis2`), the next rank's title
// (`zvan2opis2`) and the label naming the top of the ladder (`highlevel`).
struct RankTitleLabels {
  engine::ObjectRef nameuro, zvanopis2, zvan2opis2, highlevel;
};

// With the rank numbers (`zvannum` current, `zvannum2` next), the next
// rank's price, the panel offering the next rank and one badge per rank.
struct RankLabels : RankTitleLabels {
  engine::ObjectRef zvannum, zvannum2, price, nextlevelpanel;
  engine::ObjectRef uro1, uro2, uro3, uro4, uro5, uro6, uro7, uro8, uro9, uro10;
};

// The badges in rank order.
std::array<const engine::ObjectRef*, 10> badgesOf(const RankLabels& labels);
std::array<engine::ObjectRef*, 10> badgesOf(RankLabels& labels);

// Which Russian spelling the next rank's title takes: the ladder's next-rank
// column (menu start-up, purchase) or the plain title (settings panel).
enum class NextTitle { AsNext, Plain };

// Ranks 1 to 9: both current-title labels get rank R's title, the next-rank
// label rank R + 1's. Rank 10: the current-title labels get its title and
// the highest-rank label names the top. Any other rank changes nothing.
void showRankTitles(const RankTitleLabels& labels, int rank, Language language, NextTitle form);

// Ranks 1 to 9: rank R's badge is shown (the others are not touched), the
// numbers read R and R + 1 and the price is rank R + 1's. Rank 10: its badge
// is shown, the next-rank panel hidden and the number reads 10. Any other
// rank changes nothing.
void showRankNumbers(const RankLabels& labels, int rank);

}  // namespace zubly
