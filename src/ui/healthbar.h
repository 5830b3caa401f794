#pragma once
// A bot's health where a player sees it: a small bar that hovers over the
// bot and shrinks as its health falls, and an arrow at the screen's edge
// that points to the bot while it is out of view (engine::EdgePointer).
// Both go once the bot is dead, hidden or gone. It reads the bot's health
// every frame and changes nothing of the bot.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace zubly {

class healthbar : public engine::Behaviour {
 public:
  static constexpr engine::Vec2 kAbove{0, 0.8f};  // m from the bot's centre to the bar's

  engine::ObjectRef bot;    // the object carrying the `bot` behaviour
  engine::ObjectRef bar;    // the bar (its back, with the fill under it), shown while the bot lives
  engine::ObjectRef fill;   // the bar's fill
  engine::ObjectRef arrow;  // the bot's edge pointer

  void onStart() override;
  void onFrame() override;

 private:
  float fullWidth_ = 0;  // m: the fill at full health
};

}  // namespace zubly
