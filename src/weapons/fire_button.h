#pragma once
// How the guns read the fire button: held while its height differs from the
// resting height recorded at the gun's start-up (see fighters/held_button.h,
// which the hero uses for its own buttons).
#include "fighters/held_button.h"

namespace zubly {

class FireButtonReader {
 public:
  void record(const engine::ObjectRef& button) { resting_ = restingHeight(button); }
  bool held(const engine::ObjectRef& button) const { return buttonHeld(button, resting_); }

 private:
  float resting_ = 0;
};

}  // namespace zubly
