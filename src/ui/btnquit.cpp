/*
 * Releasing the button quits through the app service, if there is one.
 */
#include "ui/btnquit.h"

#include "platform/game.h"

namespace zubly {

void btnquit::onPointerUp() {
  if (auto& app = game().services().app) app->quit();
}

}  // namespace zubly
