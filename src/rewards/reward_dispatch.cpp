#include "rewards/reward_dispatch.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"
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
  int32_t after = saturatingAdd(before, kCoinReward);
  if (prefs) prefs->setInt(prefs::kCoin, after);
  if (engine::Object* shown = game.findWithTag(tags::kCoin))
    if (auto* label = shown->get<engine::TextLabel>()) label->text = std::to_string(after);
}

}  // namespace

void payReward(engine::Game& game, const std::string& reason, RewardTakers& takers) {
  if (reason == reasons::kGame)
    hideAdPanels(game);
  else if (reason == reasons::kCoin)
    addCoinPreference(game);
  else if (reason == reasons::kDouble)
    takers.payFirstShown(reason);
}

}  // namespace zubly
