/*
 * The button and other callers share one function that checks the address before the browser gets
 * it.
 */
#include "ui/openurl.h"

#include "platform/game.h"
#include "platform/services/desktop_services.h"

namespace zubly {

bool openWebPage(engine::Game& game, const std::string& url) {
  const auto& browser = game.services().browser;
  // A missing browser service gives false, just as a refused address does.
  if (!browser || !engine::isWebAddress(url)) return false;
  return browser->open(url);
}

void openurl::onPointerUp() { openWebPage(game(), url); }

}  // namespace zubly
