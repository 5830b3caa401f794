/*
 * Drives a KeyRouter directly with key and controller-button calls and checks which on-screen
 * button gets the press, with no SDL events involved. Most tests build a bare game whose objects
 * carry the names found in the game's bindings, and a counter on each object records the pointer
 * presses and releases the router passes on. A down call must be matched by an up call with the
 * same key, or the same pad and button, for the press to end. The last test swaps the bare objects
 * for the buttons of a loaded scene and reads their pressed state and height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "scenes/scene_list.h"
#include "support/source_assets.h"

namespace {

// Sits beside the button's other components and counts what arrives, so a key bound to another
// button leaves both counts at 0.
class PressProbe : public engine::Behaviour {
 public:
  int downs = 0, ups = 0;
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
};

struct ControlsRig {
  engine::Game game;
  engine::PointerRouter pointers;
  // Built from pointers, so it must stay declared after it: members are initialised in declaration
  // order.
  engine::KeyRouter keys{zubly::gameControls(), pointers};
  // The name is what a key binding matches. A back button is found by its BackButton component
  // instead, so its name is free, as "menuback" and "panelback" show further down.
  PressProbe& add(const char* name, bool back = false) {
    engine::Object& o = game.create(name);
    o.add<engine::UiRect>(engine::Vec2{100, 100});
    if (back) o.add<engine::BackButton>();
    return o.add<PressProbe>();
  }
};

}  // namespace

TEST(Frontend, KeysPressTheirButtonsByName) {
  struct Case {
    SDL_Keycode key;
    const char* target;  // the object that must get the press, or null
  };
  const std::vector<Case> cases = {
      {SDLK_LEFT, "btnleft"},  {SDLK_a, "btnleft"},  {SDLK_RIGHT, "btnright"}, {SDLK_d, "btnright"},
      {SDLK_UP, "jumpbtn"},    {SDLK_w, "jumpbtn"},  {SDLK_SPACE, "jumpbtn"},  {SDLK_LCTRL, "firebtn"},
      {SDLK_RCTRL, "firebtn"}, {SDLK_j, "firebtn"},  {SDLK_ESCAPE, "back"},    {SDLK_AC_BACK, "back"},
      {SDLK_q, nullptr},       {SDLK_DOWN, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    // A new rig for each case, so the counts start at 0 and no key is still held from the case
    // before.
    ControlsRig rig;
    std::vector<PressProbe*> all = {&rig.add("btnleft"), &rig.add("btnright"), &rig.add("jumpbtn"), &rig.add("firebtn"),
                                    &rig.add("back", true)};
    rig.keys.keyDown(rig.game, c.key, false);
    rig.keys.keyDown(rig.game, c.key, true);  // auto-repeat: no second press
    for (PressProbe* p : all) {
      // The null test must come first, since a name cannot be compared with a null pointer. For
      // SDLK_q it makes target false for all five probes, so each must stay at 0.
      bool target = c.target && p->object().name() == c.target;
      EXPECT_EQ(p->downs, target ? 1 : 0) << p->object().name();
    }
    rig.keys.keyUp(rig.game, c.key);
    // Covers both sides: the pressed button gets one release despite the repeat, and the others,
    // with 0 downs, get none.
    for (PressProbe* p : all) EXPECT_EQ(p->ups, p->downs) << p->object().name();
  }
}

TEST(Frontend, KeyWhoseButtonIsHiddenDoesNothing) {
  ControlsRig rig;
  PressProbe& fire = rig.add("firebtn");
  fire.object().setActive(false);  // no gun yet
  rig.keys.keyDown(rig.game, SDLK_j, false);
  fire.object().setActive(true);  // a gun is picked up while the key is down
  // The key went down with no button to press, so its release must not reach the button that has
  // appeared since.
  rig.keys.keyUp(rig.game, SDLK_j);
  EXPECT_EQ(fire.downs, 0);
  EXPECT_EQ(fire.ups, 0);
  rig.keys.keyDown(rig.game, SDLK_j, false);  // the next press works
  EXPECT_EQ(fire.downs, 1);
}

// Two keys of one button are one press, from the first down to the last up.
TEST(Frontend, TwoKeysHoldTwoButtonsAndTwoKeysOfOneButtonAreOnePress) {
  ControlsRig rig;
  PressProbe& right = rig.add("btnright");
  PressProbe& jump = rig.add("jumpbtn");
  rig.keys.keyDown(rig.game, SDLK_RIGHT, false);
  rig.keys.keyDown(rig.game, SDLK_SPACE, false);
  // Space already holds the jump button, so Up adds a second holder and no second press.
  rig.keys.keyDown(rig.game, SDLK_UP, false);
  EXPECT_EQ(right.downs, 1);
  EXPECT_EQ(jump.downs, 1);
  rig.keys.keyUp(rig.game, SDLK_SPACE);
  EXPECT_EQ(jump.ups, 0) << "the Up key still holds the jump button";
  rig.keys.keyUp(rig.game, SDLK_UP);
  EXPECT_EQ(jump.ups, 1);
  EXPECT_EQ(right.ups, 0);
}

TEST(Frontend, BackKeyPressesTheTopmostShownBackButton) {
  ControlsRig rig;
  PressProbe& menuBack = rig.add("menuback", true);
  PressProbe& panelBack = rig.add("panelback", true);
  PressProbe& hiddenBack = rig.add("hiddenback", true);
  // Made last and raised to layer 5, so it would win on either count if hidden buttons were
  // considered.
  hiddenBack.object().get<engine::UiRect>()->layer = 5;
  hiddenBack.object().setActive(false);
  rig.keys.keyDown(rig.game, SDLK_ESCAPE, false);
  EXPECT_EQ(panelBack.downs, 1) << "latest made among equal layers";
  EXPECT_EQ(menuBack.downs + hiddenBack.downs, 0);
}

TEST(Frontend, KeysEditTheFocusedFieldInsteadOfPressingButtons) {
  ControlsRig rig;
  PressProbe& left = rig.add("btnleft");
  PressProbe& back = rig.add("back", true);
  engine::Object& o = rig.game.create("nick");
  // The last letter takes two bytes in UTF-8, so the backspace below must remove the whole
  // character; dropping one byte would not leave "Zub".
  auto& field = o.add<engine::InputField>("Zubы");
  field.setFocused(true);

  rig.keys.keyDown(rig.game, SDLK_a, false);  // typing an "a" does not run left
  rig.keys.keyDown(rig.game, SDLK_BACKSPACE, false);
  EXPECT_EQ(left.downs, 0);
  // Also shows that keyDown typed nothing: had it added an "a", the backspace would have removed
  // that and left the name whole.
  EXPECT_EQ(field.text(), "Zub");
  rig.keys.keyDown(rig.game, SDLK_ESCAPE, false);
  EXPECT_EQ(back.downs, 1) << "back still works while typing";
  rig.keys.keyDown(rig.game, SDLK_RETURN, false);
  EXPECT_FALSE(field.focused());
  // Ends the press begun while typing, so the next keyDown is a fresh one.
  rig.keys.keyUp(rig.game, SDLK_a);
  rig.keys.keyDown(rig.game, SDLK_a, false);
  EXPECT_EQ(left.downs, 1) << "with no focus the key runs again";
}

TEST(Frontend, ControllerButtonsPressTheSameButtons) {
  struct Case {
    SDL_GameControllerButton button;
    const char* target;
  };
  const std::vector<Case> cases = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "btnleft"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "btnright"},
      {SDL_CONTROLLER_BUTTON_A, "jumpbtn"},
      {SDL_CONTROLLER_BUTTON_X, "firebtn"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "firebtn"},
      {SDL_CONTROLLER_BUTTON_B, "back"},
      {SDL_CONTROLLER_BUTTON_BACK, "back"},
      {SDL_CONTROLLER_BUTTON_Y, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    ControlsRig rig;
    std::vector<PressProbe*> all = {&rig.add("btnleft"), &rig.add("btnright"), &rig.add("jumpbtn"), &rig.add("firebtn"),
                                    &rig.add("back", true)};
    // The first argument tells the pads apart, so the same button on pads 0 and 1 counts as two
    // holders of one press.
    rig.keys.padDown(rig.game, 0, c.button);
    rig.keys.padDown(rig.game, 1, c.button);  // a second pad joins the same press
    for (PressProbe* p : all) EXPECT_EQ(p->downs, c.target && p->object().name() == c.target ? 1 : 0);
    rig.keys.padUp(rig.game, 0, c.button);
    rig.keys.padUp(rig.game, 1, c.button);
    for (PressProbe* p : all) EXPECT_EQ(p->ups, p->downs);
  }
}

// On the real battle screen every control button shows its pressed look
// while a key or a controller button holds it, as a finger would.
TEST(Frontend, KeysAndPadsGiveTheBattleButtonsTheirPressedLook) {
  engine::Services s;
  s.assets = zubly::test::sourceAssets();
  engine::Game game(s, 3);
  game.log().setEcho(false);
  zubly::registerScenes(game, zubly::Hints::Off);
  game.loadSceneNow("map1");
  game.frames(2);
  // Goes through all objects because the fire button may be hidden, and findShownByName below
  // looks for shown ones.
  for (engine::Object* o : game.objects())
    if (o->name() == "firebtn") o->setActive(true);  // shown, as after a pickup
  engine::PointerRouter pointers;
  engine::KeyRouter keys{zubly::gameControls(), pointers};
  struct Case {
    SDL_Keycode key;
    SDL_GameControllerButton pad;
    const char* button;
  };
  const Case cases[] = {
      {SDLK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "btnleft"},
      {SDLK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "btnright"},
      {SDLK_UP, SDL_CONTROLLER_BUTTON_A, "jumpbtn"},
      {SDLK_j, SDL_CONTROLLER_BUTTON_X, "firebtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    engine::Object* o = game.findShownByName(c.button);
    ASSERT_NE(o, nullptr);
    const auto* button = o->get<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Read before the press, because holding the button moves it.
    const float rest = o->position().y;
    keys.keyDown(game, c.key, false);
    // Runs a frame while the key is still down; a tap shorter than a frame would keep the button
    // lifted after its release.
    game.frame();
    EXPECT_TRUE(button->pressed()) << "key";
    EXPECT_NE(o->position().y, rest) << "key: held";
    keys.keyUp(game, c.key);
    game.frame();
    EXPECT_FALSE(button->pressed());
    // Compared exactly: a release puts back the resting height itself, with no rounding left from
    // lifting and lowering.
    EXPECT_EQ(o->position().y, rest);
    keys.padDown(game, 0, c.pad);
    game.frame();
    EXPECT_TRUE(button->pressed()) << "pad";
    keys.padUp(game, 0, c.pad);
    game.frame();
    EXPECT_FALSE(button->pressed());
  }
}
