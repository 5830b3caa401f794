// A game controller through SDL's own controller path, with no hardware: a
// virtual controller is attached, its buttons are set, and the events SDL
// makes of them go through the game's input and bindings to the battle's
// own on-screen buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/controls.h"
#include "fighters/btnposition.h"
#include "fighters/held_button.h"
#include "platform/frontend/sdl_input.h"
#include "support/real_battle.h"

namespace {

using zubly::test::RealBattle;

// SDL's controller subsystem and one virtual controller attached to it.
class VirtualPad {
 public:
  VirtualPad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  bool ok() const { return joystick_ != nullptr; }
  void set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

struct PadRig {
  RealBattle battle;
  VirtualPad pad;
  engine::SdlInput input{zubly::gameControls()};

  // SDL turns the pad's state into events; the game's input takes them all.
  void pump() {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.handle(*battle.game, e);
  }
  bool held(const char* button) {
    engine::Object* b = battle.named(button);
    return zubly::buttonHeld(b->ref(), b->get<zubly::btnposition>()->restingY());
  }
};

// The d-pad runs, A jumps, X and the right shoulder fire: each holds its
// on-screen button while it is down.
TEST(Controller, PadButtonsHoldTheFourControlButtons) {
  PadRig rig;
  ASSERT_TRUE(rig.pad.ok()) << SDL_GetError();
  rig.pump();  // the controller is announced and opened
  rig.battle.pastTheFreeze();
  rig.battle.giveGun(rig.battle.heroObject(), 1);  // the fire button shows
  rig.battle.frames(2);
  ASSERT_TRUE(rig.battle.named("firebtn")->shown());
  struct Case {
    SDL_GameControllerButton button;
    const char* target;
  };
  for (Case c : {Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "btnleft"}, Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "btnright"},
                 Case{SDL_CONTROLLER_BUTTON_A, "jumpbtn"}, Case{SDL_CONTROLLER_BUTTON_X, "firebtn"},
                 Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "firebtn"}}) {
    SCOPED_TRACE(c.target);
    rig.pad.set(c.button, true);
    rig.pump();
    for (const char* other : {"btnleft", "btnright", "jumpbtn", "firebtn"})
      EXPECT_EQ(rig.held(other), std::string(other) == c.target) << other;
    rig.battle.frames(3);
    EXPECT_TRUE(rig.held(c.target));
    rig.pad.set(c.button, false);
    rig.pump();
    EXPECT_FALSE(rig.held(c.target));
  }
  // The d-pad's right held runs the hero right.
  const float x0 = rig.battle.heroObject().position().x;
  rig.pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  rig.pump();
  rig.battle.seconds(0.5);
  rig.pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  rig.pump();
  EXPECT_GT(rig.battle.heroObject().position().x, x0 + 1.0f);
}

// B and Back press the back button on top: in a battle, the abort button,
// which opens the question; with the question open, its "no", which closes it.
TEST(Controller, BAndBackPressTheBackButton) {
  for (SDL_GameControllerButton back : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}) {
    PadRig rig;
    ASSERT_TRUE(rig.pad.ok()) << SDL_GetError();
    rig.pump();
    rig.battle.pastTheFreeze();
    engine::Object* question = rig.battle.named("visible");
    ASSERT_FALSE(question->shown());
    rig.pad.set(back, true);
    rig.pump();
    rig.pad.set(back, false);
    rig.pump();
    EXPECT_TRUE(question->shown());
    rig.battle.frame();
    rig.pad.set(back, true);
    rig.pump();
    rig.pad.set(back, false);
    rig.pump();
    EXPECT_FALSE(question->shown());
  }
}

}  // namespace
