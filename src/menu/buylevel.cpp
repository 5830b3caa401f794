#include "menu/buylevel.h"

#include "menu/menucamera.h"
#include "menu/rank_ladder.h"
#include "platform/game.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

// The rank file and the coin file decide, read afresh: the labels only show
// them.
void buylevel::onPointerUp() {
  can = true;
  setShown(saveerror, false);
  const int current = ladder::heldRank(saveFilesOf(game()).readInt(files::kRank));
  if (current < ladder::kHighest) buy(current + 1);
  if (can) setShown(nocoin, true);
}

// The coin file pays and the rank file takes the rank in one money move;
// when it cannot be written nothing is bought and the coins stay.
void buylevel::buy(int rank) {
  can = false;
  const SaveFiles saves = saveFilesOf(game());
  const int32_t cost = ladder::rank(rank)->price;
  MoneyMove purchase(saves, "rank purchase");
  if (!purchase.takeCoins(cost)) {
    can = true;
    return;
  }
  purchase.set(files::kRank, std::to_string(rank));
  const MoneyMove::Result paid = purchase.commit();
  if (!paid.done) {
    game().log().write("rank " + std::to_string(rank) + " not bought: " + paid.error);
    setShown(saveerror, true);
    return;
  }
  coin = paid.coins;
  setLabel(view->text1, std::to_string(coin));
  setShown(youbuyit, true);
  pipka = saves.readFirstLine(files::kLanguage).value_or("");
  const auto badges = badgesOf(view->ranks);
  for (size_t i = 0; i < badges.size(); ++i) setShown(*badges[i], static_cast<int>(i) + 1 == rank);
  showRankNumbers(view->ranks, rank);
  if (std::optional<Language> language = languageOf(pipka))
    showRankTitles(view->ranks, rank, *language, NextTitle::AsNext);
  refreshRating(game());
}

}  // namespace zubly
