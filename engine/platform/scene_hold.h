#pragma once
// Holds the scene (Game::sceneHeld) for as long as its object is shown and
// present: put it on whatever covers the scene and stops play under it (a
// full-screen ad, the battle's abort question, a pause screen), and put that
// object into the overlay (Game::putInOverlay) so that its own buttons go on
// working. Several holders nest; the scene runs again when none is shown.
#include "platform/component.h"

namespace engine {

class SceneHold final : public Component {
 public:
  void onAttach() override { set(true); }  // attached when first shown
  void onShownChanged(bool shown) override { set(shown); }
  void onDetach() override { set(false); }

 private:
  void set(bool hold);
  bool holding_ = false;
};

}  // namespace engine
