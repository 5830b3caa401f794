/*
 * Turns a rank number into label texts and a visible badge by looking it up in the rank ladder.
 * Titles and numbers are filled by separate functions, so a caller that changes only the language
 * can redo the titles alone. Both functions return early at the top rank, which has no next entry
 * to read.
 */
#include "menu/rank_labels.h"

#include <string>

#include "menu/rank_ladder.h"
#include "ui/refs.h"

namespace zubly {

// The order matters: showRankNumbers picks a badge by position, rank 1 at index 0 and rank 10 at
// index 9.
std::array<const engine::ObjectRef*, 10> badgesOf(const RankLabels& l) {
  return {&l.uro1, &l.uro2, &l.uro3, &l.uro4, &l.uro5, &l.uro6, &l.uro7, &l.uro8, &l.uro9, &l.uro10};
}

std::array<engine::ObjectRef*, 10> badgesOf(RankLabels& l) {
  return {&l.uro1, &l.uro2, &l.uro3, &l.uro4, &l.uro5, &l.uro6, &l.uro7, &l.uro8, &l.uro9, &l.uro10};
}

static const char* titleOf(const ladder::Rank& r, Language language) {
  return language == Language::English ? r.english : r.russian;
}

void showRankTitles(const RankTitleLabels& labels, int rank, Language language, NextTitle form) {
  const ladder::Rank* current = ladder::rank(rank);
  if (!current) return;
  setLabel(labels.nameuro, titleOf(*current, language));
  setLabel(labels.zvanopis2, titleOf(*current, language));
  if (rank == ladder::kHighest) {
    setLabel(labels.highlevel, language == Language::English ? ladder::kHighestRankEnglish : ladder::kHighestRankRussian);
    return;
  }
  // The lookup cannot give null here: ranks outside the ladder and the highest one have already
  // returned, so rank + 1 lies in 2 to 10.
  const ladder::Rank& next = *ladder::rank(rank + 1);
  // English has a single spelling, so `form` counts for Russian alone; with rank 3 as the next
  // rank, the two columns differ in one capital letter.
  const bool asNext = language == Language::Russian && form == NextTitle::AsNext;
  setLabel(labels.zvan2opis2, asNext ? next.russianAsNext : titleOf(next, language));
}

void showRankNumbers(const RankLabels& labels, int rank) {
  if (!ladder::rank(rank)) return;
  setShown(*badgesOf(labels)[static_cast<size_t>(rank - 1)], true);
  setLabel(labels.zvannum, std::to_string(rank));
  if (rank == ladder::kHighest) {
    setShown(labels.nextlevelpanel, false);
    return;
  }
  setLabel(labels.zvannum2, std::to_string(rank + 1));
  setLabel(labels.price, std::to_string(ladder::rank(rank + 1)->price));
}

}  // namespace zubly
