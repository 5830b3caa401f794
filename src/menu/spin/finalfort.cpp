/*
 * Turns the touched sector's name into a prize, pays it as one money move and shows the outcome on
 * the labels. Between triggers score rests at 0, which marks that no prize is being paid.
 */
#include "menu/spin/finalfort.h"

#include <string>

#include "menu/menucamera.h"
#include "platform/game.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

void finalfort::onTriggerEnter(engine::Object& other) {
  // The name "110" gives 110; an object with any other name than these leaves score at 0 and is
  // ignored.
  for (const char* prize : kPrizeOrder)
    if (other.name() == prize) score = *parseInt32(prize);
  if (score == 0) return;
  MoneyMove prize(saveFilesOf(game()), "spin prize");
  prize.addCoins(score);
  const MoneyMove::Result paid = prize.commit();
  coin = paid.coins;
  setShown(saveerror, !paid.done);
  if (!paid.done) {
    // The result will show no prize, and why, rather than one never paid.
    game().log().write("the spin's prize of " + std::to_string(score) + " cannot be paid: " + paid.error);
    setLabel(text2, "0");
    score = 0;
    return;
  }
  setLabel(mon1, std::to_string(coin));
  setLabel(text2, std::to_string(score));
  refreshRating(game());
  // Without this reset, a later object that is no sector would be paid the same prize again.
  score = 0;
}

void finalfort::RewardCoin() {
  coin = saturatingAdd(coin, kRewardCoin);
  setLabel(mon1, std::to_string(coin));
  game().log().write("Coin Value" + std::to_string(coin));
}

void finalfort::HideAdPanel() { setShown(Adpanel, false); }

}  // namespace zubly
