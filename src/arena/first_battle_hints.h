#pragma once
// The first battle's hints: a line at the top of the screen that says what
// to do next, each until it is done — run to the portal (with an arrow over
// the nearer one, and one at the screen's edge while it is out of view),
// take the gun it offers, press fire — then nothing. When the battle is
// decided it writes the file that marks a finished battle, so a player sees
// them in one finished battle only. It reads the hero, the portals and the
// fire button, and changes nothing of them.
#include <array>
#include <string>

#include "arena/hint_captions.h"
#include "platform/behaviour.h"
#include "platform/object_ref.h"

namespace zubly {

class FirstBattleHints : public engine::Behaviour {
 public:
  static constexpr float kAtPortal = 1.2f;    // m from a portal that counts as there
  static constexpr float kArrowAbove = 1.1f;  // m from a portal's centre up to its arrow's
  static constexpr float kBob = 0.12f;        // m the arrow bobs up and down
  static constexpr float kBobRate = 5.0f;     // rad/s

  engine::ObjectRef hero;
  engine::ObjectRef portal, portal2;
  engine::ObjectRef fireButton;     // shown once the hero holds a gun; held while lifted
  engine::ObjectRef panel;          // the hint's backing, with the caption under it
  engine::ObjectRef caption;        // a text label
  engine::ObjectRef arrow;          // over the portal to run to, in the world
  engine::ObjectRef edgeArrow;      // at the screen's edge, towards that portal
  engine::ObjectRef win, gameover;  // the outcome panels
  std::array<std::string, hints::kStepCount> texts;

  void onStart() override;
  void onFrame() override;
  // The hint shown, or kStepCount once they are all done.
  int step() const { return step_; }

 private:
  engine::Object* nearestPortal(const engine::Object& from) const;
  void showStep();
  void finish();

  int step_ = hints::kToPortal;
  float fireRest_ = 0;    // the fire button's resting height
  bool written_ = false;  // the finished battle's file
};

// Whether the player has finished a battle (the hints' file is there).
bool battleFinished(const engine::Game& game);

}  // namespace zubly
