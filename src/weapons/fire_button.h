#pragma once
// How the guns read the fire button: held while its height differs from the
// resting height recorded at the gun's start-up.
#include "platform/object_ref.h"

namespace zubly {

class FireButtonReader {
 public:
  // Pressing a control button lifts it by this much (canvas units).
  static constexpr float kPressLift = 6.0f;

  // Records the resting height. A gun first shown while the button is held
  // (a pickup taken with fire held down) would otherwise take the lifted
  // height for the resting one and read the button inverted, so a pressed
  // button's lift is taken off.
  void record(const engine::ObjectRef& button);
  bool held(const engine::ObjectRef& button) const;
  float resting() const { return resting_; }

 private:
  float resting_ = 0;
};

}  // namespace zubly
