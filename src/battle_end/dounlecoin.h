#pragma once
// The outcome panel's double-coins button. Its own press does nothing; the
// doubling is the reward of a rewarded video watched to its end (doublevideo
// shows it), after which the button hides itself, so the amount doubles once.
#include <cstdint>

#include "platform/behaviour.h"
#include "platform/object_ref.h"

namespace zubly {

class dounlecoin : public engine::Behaviour {
 public:
  engine::ObjectRef cointext;  // the panel's coin amount
  engine::ObjectRef me;        // this button

  // Asks the ad service for the "double" reward, which calls doublecoin.
  void onCreate() override;

  // Doubles the amount shown (saturating at the 32-bit limits) and hides the
  // button. A label that is not a number stays as it is. Called by the
  // double-coins reward.
  void doublecoin();

 private:
  int32_t coin = 0;  // the doubled amount
};

}  // namespace zubly
