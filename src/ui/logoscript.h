#pragma once
// The logo button: on release it leaves for the main menu and, with music
// wanted, shows the music player in the same frame, so the player is created
// while the logo scene still stands and goes along to the menu.
#include "platform/behaviour.h"

namespace zubly {

class logoscript : public engine::Behaviour {
 public:
  bool ckeck = false;     // show the music player on the way out
  engine::ObjectRef sou;  // the music player, held inactive in the scene

  void onPointerUp() override;
};

// Asks for the main menu and shows the music player, if any: the menu scene
// replaces this one only at the end of the frame.
void leaveLogoScene(engine::Game& game, const engine::ObjectRef& musicPlayer);

}  // namespace zubly
