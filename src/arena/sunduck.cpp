#include "arena/sunduck.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "platform/object.h"
#include "state/save_access.h"

namespace zubly {

void sunduck::onTriggerEnter(engine::Object& other) { touched(other); }

void sunduck::onContact(engine::Object& other) { touched(other); }

// The coin file's rules (and its limits) are the save files' own.
void sunduck::touched(engine::Object& other) {
  if (!proptags::tagIn(other.tag(), proptags::kChestOpeners)) return;
  const SaveFiles files = saveFilesOf(game());
  coin = files.readIntOr(files::kCoins, defaults::kCoins);
  files.addCoins(kPrize);
  burst::burstAway(object(), jumpcoin, kCoinCopies);
}

}  // namespace zubly
