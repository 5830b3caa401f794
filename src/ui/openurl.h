#pragma once
// A button that opens a web page in the device's browser on release.
#include <string>

#include "platform/behaviour.h"

namespace zubly {

class openurl : public engine::Behaviour {
 public:
  std::string url;  // the page to open

  void onPointerUp() override;
};

// Hands `url` to the device's browser if it is an http or https address with
// no spaces or control characters; anything else (file:, intent:, script
// addresses, a broken scene value) is refused. Returns whether it was opened.
bool openWebPage(engine::Game& game, const std::string& url);

}  // namespace zubly
