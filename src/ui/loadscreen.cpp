/*
 * Hands the exit to leaveLogoScene() once kStartDelay has passed after onStart().
 */
#include "ui/loadscreen.h"

#include "ui/logoscript.h"

namespace zubly {

void loadscreen::onStart() { schedule(&loadscreen::startgame, kStartDelay); }

void loadscreen::startgame() { leaveLogoScene(game(), sou); }

}  // namespace zubly
