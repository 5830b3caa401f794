#include "menu/mode_entry.h"

#include <string>

#include "platform/game.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

// The coin file is read once for the check and again for the fee; a line
// that is no number counts as the default balance, as for every coin
// change. The fee saturates instead of wrapping.
void ModeEntry::onPointerUp() {
  const SaveFiles saves = saveFilesOf(game());
  if (!saves.exists(files::kCoins)) return;
  setShown(maperror, false);
  coin = saves.readIntOr(files::kCoins, defaults::kCoins);
  if (coin < mode_.minimum) {
    setShown(nocoin, true);
    setShown(gamewindow, false);
    return;
  }
  coin = saturatingAdd(saves.readIntOr(files::kCoins, defaults::kCoins), -int64_t{modes::kEntryFee});
  if (!saves.replace(files::kCoins, coin)) {
    // No fee could be taken, so no battle either.
    game().log().write(std::string("battle mode ") + mode_.scene + ": the coin file cannot be written");
    setShown(maperror, true);
    return;
  }
  schedule(&ModeEntry::loadlevels,
           static_cast<double>(game().random().range(static_cast<float>(delays::kLoadLevelsMin),
                                                     static_cast<float>(delays::kLoadLevelsMax))));
  setShown(load, true);
  setShown(gobtn, false);
}

void ModeEntry::loadlevels() {
  const std::string problem = game().scenes().problem(game(), mode_.scene);
  if (problem.empty()) {
    game().loadScene(mode_.scene);
    return;
  }
  giveFeeBack(problem);
}

void ModeEntry::giveFeeBack(const std::string& problem) {
  coin = saveFilesOf(game()).addCoins(modes::kEntryFee);
  game().log().write(std::string("battle mode ") + mode_.scene + " cannot be loaded (" + problem + "); the fee of " +
                     std::to_string(modes::kEntryFee) + " coins is given back");
  setShown(load, false);
  setShown(gobtn, true);
  setShown(maperror, true);
}

}  // namespace zubly
