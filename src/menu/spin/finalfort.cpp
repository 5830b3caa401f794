#include "menu/spin/finalfort.h"

#include <string>

#include "menu/menucamera.h"
#include "platform/game.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

void finalfort::onTriggerEnter(engine::Object& other) {
  for (const char* prize : kPrizeOrder)
    if (other.name() == prize) score = *parseInt32(prize);
  if (score == 0) return;
  coin = saveFilesOf(game()).addCoins(score);
  setLabel(mon1, std::to_string(coin));
  setLabel(text2, std::to_string(score));
  refreshRating(game());
  score = 0;
}

void finalfort::RewardCoin() {
  coin = saturatingAdd(coin, kRewardCoin);
  setLabel(mon1, std::to_string(coin));
  game().log().write("Coin Value" + std::to_string(coin));
}

void finalfort::HideAdPanel() { setShown(Adpanel, false); }

}  // namespace zubly
