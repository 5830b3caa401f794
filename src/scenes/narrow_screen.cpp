/*
 * Picks the Russian notice when the stored language is Russian, the English for anything else.
 */
#include "scenes/narrow_screen.h"

#include "platform/game.h"
#include "state/save_access.h"
#include "state/save_files.h"

namespace zubly {

void noteNarrowScreen(engine::Game& game) {
  game.narrowScreenNotice = storedLanguage(game) == words::kRussian ? kTurnScreenRu : kTurnScreenEn;
}

}  // namespace zubly
