#pragma once
// The autopilot's thumbs: taps and lifts the four on-screen control buttons
// like fingers on a touch screen. A tap lands on the button's centre on the
// canvas and goes through the same hit test as a real touch, so a hidden or
// covered button is simply not pressed.
#include <array>

#include "platform/frontend/pointer_router.h"
#include "platform/ui/canvas.h"

namespace engine {
class Game;
}

namespace zubly::sim {

// Which buttons the autopilot wants held this frame.
struct Presses {
  bool left = false, right = false, jump = false, fire = false;
  friend bool operator==(const Presses&, const Presses&) = default;
};

class ButtonPresser {
 public:
  // Presses the buttons that should be held and are not, lifts the ones
  // that should not be held.
  void apply(engine::Game& game, const Presses& want);
  void releaseAll(engine::Game& game);
  // Taps that reached their button so far.
  int taps() const { return taps_; }

 private:
  void set(engine::Game& game, int index, bool down);

  engine::PointerRouter router_;
  engine::Canvas canvas_;  // the default 1280 x 720 screen
  std::array<bool, 4> held_{};
  int taps_ = 0;
};

}  // namespace zubly::sim
