/*
 * Schedules startgame at start, which then leaves through the helper shared with the logo button.
 */
#include "ui/loadscreen.h"

#include "state/vocabulary.h"
#include "ui/logoscript.h"

namespace zubly {

void loadscreen::onStart() { schedule(&loadscreen::startgame, delays::kStartGame); }

void loadscreen::startgame() { leaveLogoScene(game(), sou); }

}  // namespace zubly
