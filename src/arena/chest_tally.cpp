/*
 * Keeps a running sum and rewrites both panel lines at each payment, so payments of 50 and then
 * 100 read "+150", not "+100".
 */
#include "arena/chest_tally.h"

#include <string>

#include "platform/game.h"
#include "state/language.h"
#include "state/save_access.h"
#include "state/vocabulary.h"
#include "ui/refs.h"

namespace zubly {

void ChestTally::add(int32_t coins) {
  // Saturating, so a sum past the int32_t range stays at its limit instead of overflowing.
  coins_ = saturatingAdd(coins_, coins);
  const std::string sum = "+" + std::to_string(coins_);
  const bool russian = languageOf(storedLanguage(game())) == Language::Russian;
  const std::string text = russian ? sum + " из сундука" : sum + " from a chest";
  for (const engine::ObjectRef& line : lines) {
    setLabel(line, text);
    setShown(line, true);
  }
}

ChestTally* chestTallyOf(const engine::Game& game) {
  engine::Object* camera = game.findWithTag(tags::kMainCamera);
  return camera ? camera->get<ChestTally>() : nullptr;
}

}  // namespace zubly
