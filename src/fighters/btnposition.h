#pragma once
// An on-screen control button (left, right, jump, fire) that shows it is held
// by where it stands: a press lifts it by 6 canvas units, a release puts it
// back. Readers record its resting height once and treat any other height as
// held (see held_button.h).
//
// A press stays up for at least one whole frame and one physics step, so a
// tap shorter than a frame still counts: a release that comes before the
// press has been seen waits, and the button drops at the start of the first
// frame after it has been.
#include "platform/behaviour.h"
#include "platform/math.h"

namespace zubly {

class btnposition : public engine::Behaviour {
 public:
  static constexpr float kLift = 6.0f;  // canvas units

  void onPointerDown() override;
  void onPointerUp() override;
  // A press that ends without acting still puts the button down.
  void onPointerCancel() override { onPointerUp(); }
  void onFrame() override;
  void onPhysicsStep() override;
  // The world height the button rests at, whether or not it is held now.
  float restingY() const;

 private:
  // Whether the readers have seen the button lifted: a whole frame and a
  // physics step have passed since the first press.
  bool seen() const { return framesHeld_ > 0 && stepsHeld_ > 0; }
  void lower();
  void letGo();

  // Fingers lifting the button now; each lifts it once more. Releases held
  // back are among them until they are let go.
  int presses_ = 0;
  int heldBack_ = 0;
  bool letGoScheduled_ = false;
  int framesHeld_ = 0, stepsHeld_ = 0;  // since the first press
  // Local height before the first press. The last release restores it
  // exactly: y + 6 − 6 in floats does not always give y back, and a reader
  // would then see the button held for ever.
  float restLocalY_ = 0;
};

}  // namespace zubly
