/*
 * A press is matched to a rank by the text of the price label, then paid for from the coin file.
 * The matching loop and the purchase share one flag, set when the press begins and cleared when a
 * purchase starts. Files are written first, and labels, badges and rating change only after both
 * writes succeed.
 */
#include "menu/buylevel.h"

#include "menu/menucamera.h"
#include "menu/rank_ladder.h"
#include "platform/game.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

namespace {

std::optional<int32_t> labelNumber(const engine::ObjectRef& label) {
  const std::optional<std::string> text = labelOf(label);
  return text ? parseInt32(*text) : std::nullopt;
}

}  // namespace

void buylevel::onPointerUp() {
  can = true;
  for (int r = ladder::kLowest + 1; r <= ladder::kHighest; ++r) {
    const int32_t cost = ladder::rank(r)->price;
    const std::optional<int32_t> shownPrice = labelNumber(price);
    const std::optional<int32_t> shownCoins = labelNumber(mon);
    // A price label that is no number equals no cost, so it buys nothing. The labels are read
    // again each pass, and a purchase can change them, so can stops a second one.
    if (shownPrice == cost && shownCoins && *shownCoins >= cost && can) buy(r);
  }
  if (can) setShown(nocoin, true);
}

// The coin file pays (saturating, never wrapping), then the rank file takes
// the rank; when either write fails nothing is bought and the coins stay.
void buylevel::buy(int rank) {
  // Cleared before the writes, so a failed save is logged without also showing the too-few-coins
  // message.
  can = false;
  const SaveFiles saves = saveFilesOf(game());
  const int32_t cost = ladder::rank(rank)->price;
  const int32_t before = saves.readIntOr(files::kCoins, defaults::kCoins);
  coin = saturatingAdd(before, -int64_t{cost});
  if (!saves.replace(files::kCoins, coin)) {
    game().log().write("rank " + std::to_string(rank) + " not bought: the coin file cannot be written");
    return;
  }
  if (!saves.replace(files::kRank, rank)) {
    saves.replace(files::kCoins, before);
    game().log().write("rank " + std::to_string(rank) + " not bought: the rank file cannot be written");
    return;
  }
  // Must come before refreshRating, which works out the place from the menu's coin label.
  setLabel(mon, std::to_string(coin));
  setShown(youbuyit, true);
  pipka = saves.readFirstLine(files::kLanguage).value_or("");
  const auto badges = badgesOf(*this);
  for (size_t i = 0; i < badges.size(); ++i) setShown(*badges[i], static_cast<int>(i) + 1 == rank);
  showRankNumbers(*this, rank);
  if (std::optional<Language> language = languageOf(pipka)) showRankTitles(*this, rank, *language, NextTitle::AsNext);
  refreshRating(game());
}

}  // namespace zubly
