#include "rewards/reward_dispatch.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "state/coin_display.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "state/save_files.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

void hideAdPanels(engine::Game& game) {
  for (engine::Object* panel : game.findAllWithTag(tags::kAdPanel)) panel->setActive(false);
}

void addCoinPreference(engine::Game& game) {
  engine::PreferenceStore* prefs = game.services().preferences.get();
  int32_t before = prefs ? prefs->getInt(prefs::kCoin).value_or(0) : 0;
  if (prefs) prefs->setInt(prefs::kCoin, saturatingAdd(before, kCoinReward));
}

// The same coins into the coin file, as one money move; the menu then shows
// the new balance. Returns what the file took: less than the reward at the
// top of the coin range, nothing when it cannot be written.
int32_t payCoinFile(engine::Game& game) {
  MoneyMove move(saveFilesOf(game), "video reward");
  move.addCoins(kCoinReward);
  const MoneyMove::Result paid = move.commit();
  if (!paid.done) {
    game.log().write("video reward: the coin file cannot be written (" + paid.error + ")");
    return 0;
  }
  if (engine::Object* camera = game.findWithTag(tags::kMainCamera))
    if (auto* display = camera->get<CoinDisplay>()) display->showCoins(paid.coins);
  return static_cast<int32_t>(int64_t{paid.coins} - move.coinsBefore());
}

void payCoins(engine::Game& game) {
  addCoinPreference(game);
  const int32_t added = payCoinFile(game);
  if (engine::Object* shown = game.findWithTag(tags::kCoin))
    if (auto* label = shown->get<engine::TextLabel>()) label->text = coinRewardText(added);
}

}  // namespace

std::string coinRewardText(int32_t coins) { return "+" + std::to_string(coins); }

void payReward(engine::Game& game, const std::string& reason, RewardTakers& takers) {
  if (reason == reasons::kGame)
    hideAdPanels(game);
  else if (reason == reasons::kCoin)
    payCoins(game);
  else if (reason == reasons::kDouble)
    takers.payFirstShown(reason);
}

}  // namespace zubly
