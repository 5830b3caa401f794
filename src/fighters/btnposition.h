#pragma once
// An on-screen control button (left, right, jump, fire) that shows it is held
// by where it stands: a press lifts it by 6 canvas units, a release puts it
// back. Readers record its resting height once and treat any other height as
// held (see held_button.h).
#include "platform/behaviour.h"
#include "platform/math.h"

namespace zubly {

class btnposition : public engine::Behaviour {
 public:
  static constexpr float kLift = 6.0f;  // canvas units

  void onPointerDown() override;
  void onPointerUp() override;
  // The world height the button rests at, whether or not it is held now.
  float restingY() const;

 private:
  // Fingers on the button now; each lifts it once more.
  int presses_ = 0;
  // Local height before the first press. The last release restores it
  // exactly: y + 6 − 6 in floats does not always give y back, and a reader
  // would then see the button held for ever.
  float restLocalY_ = 0;
};

}  // namespace zubly
