#pragma once
// Leaves the logo scene for the main menu 3 s after the scene starts, when
// nobody has pressed the logo. It leaves the way the logo's release does,
// showing the music player first, so the menu does not run silent.
#include "platform/behaviour.h"

namespace zubly {

class loadscreen : public engine::Behaviour {
 public:
  engine::ObjectRef sou;  // the music player; none leaves without music

  static constexpr double kStartDelay = 3.0;  // s from start-up to leaving for the menu

  void onStart() override;
  void startgame();
};

}  // namespace zubly
