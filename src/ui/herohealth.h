#pragma once
// The hero's health in the battle's HUD: a bar that shrinks as it falls and
// the number of health points left (0 once below 0). It reads the hero's
// health every frame and changes nothing.
#include "platform/behaviour.h"
#include "platform/object_ref.h"

namespace zubly {

class herohealth : public engine::Behaviour {
 public:
  engine::ObjectRef hero;   // the object carrying the `hero` behaviour
  engine::ObjectRef fill;   // the bar's fill
  engine::ObjectRef label;  // the number

  void onStart() override;
  void onFrame() override;

 private:
  float fullWidth_ = 0;  // canvas units: the fill at full health
  int shown_ = -1;       // the number on the label
};

}  // namespace zubly
