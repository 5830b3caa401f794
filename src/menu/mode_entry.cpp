#include "menu/mode_entry.h"

#include <string>

#include "menu/menucamera.h"
#include "platform/game.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "ui/refs.h"

namespace zubly {

// The coins are read from the file, afresh; a line that is no number counts
// as the default balance, as for every coin change. The fee is taken and
// held for the battle in one money move: it comes back if the battle never
// starts.
void ModeEntry::onPointerUp() {
  const SaveFiles saves = saveFilesOf(game());
  if (!saves.exists(files::kCoins)) return;
  setShown(maperror, false);
  setShown(saveerror, false);
  MoneyMove entry(saves, std::string("battle entry ") + mode_.scene);
  coin = entry.coinsBefore();
  if (coin < mode_.minimum || !entry.takeCoins(modes::kEntryFee)) {
    setShown(nocoin, true);
    setShown(gamewindow, false);
    return;
  }
  entry.holdFee(modes::kEntryFee, mode_.scene);
  const MoneyMove::Result paid = entry.commit();
  if (!paid.done) {
    // No fee could be taken, so no battle either.
    game().log().write(std::string("battle mode ") + mode_.scene + ": the fee cannot be taken: " + paid.error);
    setShown(saveerror, true);
    object().rearmRelease();
    return;
  }
  coin = paid.coins;
  showCoins(game(), coin);
  schedule(&ModeEntry::loadlevels,
           static_cast<double>(game().random().range(static_cast<float>(kLoadDelayMin),
                                                     static_cast<float>(kLoadDelayMax))));
  game().scenes().announce(mode_.scene);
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

// A fee that cannot be given back now stays held, and comes back at the
// next start; the panel then says the coins could not be saved.
void ModeEntry::giveFeeBack(const std::string& problem) {
  const MoneyMove::Result back = giveHeldFeeBack(saveFilesOf(game()), game().log(),
                                                 std::string("battle mode ") + mode_.scene + " cannot be loaded: " + problem);
  coin = back.coins;
  showCoins(game(), coin);
  setShown(load, false);
  setShown(gobtn, true);
  setShown(back.done ? maperror : saveerror, true);
}

}  // namespace zubly
