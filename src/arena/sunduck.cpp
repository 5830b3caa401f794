#include "arena/sunduck.h"

#include "arena/burst.h"
#include "arena/chest_tally.h"
#include "arena/prop_tags.h"
#include "platform/game.h"
#include "platform/object.h"
#include "state/money_move.h"
#include "state/save_access.h"

namespace zubly {

void sunduck::onTriggerEnter(engine::Object& other) { touched(other); }

void sunduck::onContact(engine::Object& other) { touched(other); }

// A money move of its own; the outcome panels' chest line counts what it
// paid. A prize that cannot be written is not counted, and the log says why.
void sunduck::touched(engine::Object& other) {
  if (!proptags::tagIn(other.tag(), proptags::kChestOpeners)) return;
  MoneyMove prize(saveFilesOf(game()), "chest");
  prize.addCoins(kPrize);
  const MoneyMove::Result paid = prize.commit();
  coin = paid.coins;
  if (!paid.done)
    game().log().write("the chest's coins cannot be saved: " + paid.error);
  else if (ChestTally* tally = chestTallyOf(game()))
    tally->add(kPrize);
  burst::burstAway(object(), jumpcoin, kCoinCopies);
}

}  // namespace zubly
