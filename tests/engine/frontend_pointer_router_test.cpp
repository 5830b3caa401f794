/*
 * Feeds pointer and text input to the engine and checks which UI object is told. Some tests send
 * SDL events through InputRig into engine::SdlInput; others call engine::PointerRouter directly
 * with canvas points and pointer ids. Buttons carry a PressProbe whose counters show who got a
 * press or a release, while dropdowns and input fields are judged by their own state. Canvas
 * points have y upwards, but window pixels and finger fractions have y downwards, so positions are
 * turned over on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frontend/sdl_input.h"
#include "platform/game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"

namespace {

// Remembers the presses its object receives.
class PressProbe : public engine::Behaviour {
 public:
  int downs = 0, ups = 0;
  // With 2 downs and 1 up this is still true; it turns false once the counts meet.
  bool held() const { return downs > ups; }
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
};

// A UI object at a canvas point (the canvas is 1280×720, origin at the centre).
engine::Object& uiObject(engine::Game& g, const char* name, engine::Vec2 centre, engine::Vec2 size, int layer = 0) {
  engine::Object& o = g.create(name);
  o.add<engine::UiRect>(size).layer = layer;
  o.setPosition({centre.x, centre.y, 0});
  return o;
}

// Returns the probe, not the object, which tests reach through object(). The square reaches 50
// units to each side of its centre, and the points pressed in the tests rely on that.
PressProbe& button(engine::Game& g, const char* name, engine::Vec2 centre, int layer = 0) {
  return uiObject(g, name, centre, {100, 100}, layer).add<PressProbe>();
}

// Finger events carry window fractions; (0.5, 0.5) is the canvas origin.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, engine::Vec2 canvasPoint) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  // Moves the origin to the top left corner and turns y over: (-400, -250) gives 240 / 1280 =
  // 0.1875 across and 610 / 720, about 0.847, down.
  e.tfinger.x = (canvasPoint.x + 640.0f) / 1280.0f;
  e.tfinger.y = (360.0f - canvasPoint.y) / 720.0f;
  return e;
}

// Takes window pixels with y downwards, unlike fingerEvent, which takes canvas points.
// SDL_TOUCH_MOUSEID passed as which marks an event that SDL made out of a touch.
SDL_Event mouseEvent(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Tests that leave the screen size alone count on 1280 x 720, since fingerEvent and the mouse
// pixels are worked out for that size.
struct InputRig {
  engine::Game game;
  engine::SdlInput input{engine::Controls{}};
  InputRig() { game.log().setEcho(false); }
  void send(const SDL_Event& e) { input.handle(game, e); }
};

}  // namespace

TEST(Frontend, TwoFingersHoldTwoButtonsTogether) {
  InputRig rig;
  PressProbe& right = button(rig.game, "btnright", {-400, -250});
  PressProbe& jump = button(rig.game, "jumpbtn", {400, -250});

  // Distinct finger ids keep the two presses apart; remembering a single pressed object for all
  // fingers would lose the first one here.
  rig.send(fingerEvent(SDL_FINGERDOWN, 11, {-400, -250}));
  rig.send(fingerEvent(SDL_FINGERDOWN, 12, {400, -250}));
  EXPECT_TRUE(right.held());
  EXPECT_TRUE(jump.held());

  rig.send(fingerEvent(SDL_FINGERUP, 12, {400, -250}));
  EXPECT_TRUE(right.held()) << "lifting one finger must not release the other button";
  EXPECT_FALSE(jump.held());
  rig.send(fingerEvent(SDL_FINGERUP, 11, {-400, -250}));
  EXPECT_FALSE(right.held());
  EXPECT_EQ(right.downs, 1);
  EXPECT_EQ(jump.downs, 1);
}

TEST(Frontend, ReleaseReachesThePressedObjectAfterTheFingerSlidOff) {
  InputRig rig;
  PressProbe& left = button(rig.game, "btnleft", {-400, -250});
  PressProbe& other = button(rig.game, "other", {0, 0});

  rig.send(fingerEvent(SDL_FINGERDOWN, 5, {-400, -250}));
  rig.send(fingerEvent(SDL_FINGERUP, 5, {0, 0}));  // lifted over another button
  EXPECT_EQ(left.ups, 1);
  EXPECT_EQ(other.downs + other.ups, 0);

  // The mouse likewise, in window pixels, in the next frame.
  rig.game.frame();
  // Pixel (240, 610) is canvas (240 - 640, 360 - 610) = (-400, -250), the middle of left. The
  // release near the window's top left corner is off both buttons. The counts go on from the
  // finger's, hence 2 below.
  rig.send(mouseEvent(SDL_MOUSEBUTTONDOWN, 240, 610));
  rig.send(mouseEvent(SDL_MOUSEBUTTONUP, 5, 5));
  EXPECT_EQ(left.downs, 2);
  EXPECT_EQ(left.ups, 2);
}

TEST(Frontend, MouseEventsMadeFromTouchesAreIgnored) {
  InputRig rig;
  PressProbe& b = button(rig.game, "b", {0, 0});
  rig.send(fingerEvent(SDL_FINGERDOWN, 1, {0, 0}));
  // Pixel (640, 360) is the same place as canvas (0, 0), so if this event were let through, one
  // touch would count as 2 presses.
  rig.send(mouseEvent(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(b.downs, 1);
}

TEST(Frontend, TopmostShownObjectWithABehaviourTakesThePress) {
  struct Case {
    const char* what;
    int lowLayer, highLayer;  // first-made and second-made buttons' layers
    bool hideSecond, labelOnTop;
    const char* expected;  // which button gets the press
  };
  // The first button is always made before the second, so the equal layers are settled by age
  // alone, and the first row shows that layer goes before age.
  const std::vector<Case> cases = {
      {"higher layer wins over later", 3, 1, false, false, "first"},
      {"equal layers: latest made wins", 0, 0, false, false, "second"},
      {"a hidden object is not hit", 0, 5, true, false, "first"},
      {"a label without behaviour does not block", 0, 0, false, true, "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Game game;
    engine::PointerRouter router;
    engine::Canvas canvas;
    // The squares cover -50 to 50 and -40 to 60 on both axes, so the press at (5, 5) lies in both
    // and position cannot decide between them.
    PressProbe& first = button(game, "first", {0, 0}, c.lowLayer);
    PressProbe& second = button(game, "second", {10, 10}, c.highLayer);
    if (c.hideSecond) second.object().setActive(false);
    // The label covers the pressed point too, and its layer 9 is above both buttons.
    if (c.labelOnTop) uiObject(game, "label", {0, 0}, {300, 300}, 9).add<engine::TextLabel>("hello");

    engine::Object* hit = router.down(game, canvas, 1, {5, 5});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.expected);
    EXPECT_EQ((std::string(c.expected) == "first" ? first : second).downs, 1);
  }
}

TEST(Frontend, HiddenParentHidesTheButtonAndEmptySpaceHitsNothing) {
  engine::Game game;
  engine::Canvas canvas;
  engine::Object& panel = game.create("panel");
  PressProbe& b = button(game, "inpanel", {0, 0});
  // The button's own active flag is never touched; only the panel is switched, so the hit test has
  // to follow the parent's state.
  b.object().setParent(&panel);
  panel.setActive(false);
  EXPECT_EQ(engine::PointerRouter::hitTest(game, canvas, {0, 0}), nullptr);
  panel.setActive(true);
  EXPECT_EQ(engine::PointerRouter::hitTest(game, canvas, {0, 0}), &b.object());
  EXPECT_EQ(engine::PointerRouter::hitTest(game, canvas, {300, 300}), nullptr);
}

TEST(Frontend, DropdownOpensOnTapAndAnOptionTapChoosesIt) {
  engine::Game game;
  engine::Canvas canvas;
  engine::PointerRouter router;
  // Covers y from 80 to 120, so the opening tap at y = 100 misses the other button, whose square
  // reaches from -30 to 70.
  engine::Object& o = uiObject(game, "lang", {0, 100}, {200, 40});
  auto& dd = o.add<engine::Dropdown>(std::vector<std::string>{"English", "Русский", "Other"});
  PressProbe& under = button(game, "under", {0, 20});  // covered by the open list

  router.down(game, canvas, 1, {0, 100});
  router.up(game, 1);
  // The next tap chooses an option only if the list is open, so the test stops here otherwise.
  ASSERT_TRUE(dd.open);
  // Options lie below, each 40 high: option 1 is centred at y = 100 - 80.
  router.down(game, canvas, 1, {0, 20});
  router.up(game, 1);
  EXPECT_EQ(dd.value, 1);
  EXPECT_FALSE(dd.open);
  EXPECT_EQ(under.downs, 0) << "the open list lies over the button";

  // A tap away from an open list only closes it.
  router.down(game, canvas, 1, {0, 100});
  // Pointer 1 is still down, so this is a second pointer's press. The value keeps the 1 chosen
  // earlier.
  router.down(game, canvas, 2, {500, -300});
  EXPECT_FALSE(dd.open);
  EXPECT_EQ(dd.value, 1);
}

TEST(Frontend, TapFocusesAnInputFieldAndATapElsewhereUnfocusesIt) {
  engine::Game game;
  engine::Canvas canvas;
  engine::PointerRouter router;
  // The two fields cover y from -25 to 25 and from 175 to 225, so a tap falls in one of them at
  // most.
  auto& field = uiObject(game, "nick", {0, 0}, {300, 50}).add<engine::InputField>("Zub");
  auto& other = uiObject(game, "nick2", {0, 200}, {300, 50}).add<engine::InputField>();

  router.down(game, canvas, 1, {0, 0});
  router.up(game, 1);
  EXPECT_TRUE(field.focused());
  router.down(game, canvas, 1, {0, 200});
  router.up(game, 1);
  EXPECT_FALSE(field.focused()) << "one field has the focus at a time";
  EXPECT_TRUE(other.focused());
  // No release follows: the press alone must take the focus away.
  router.down(game, canvas, 1, {-500, -300});  // empty space
  EXPECT_FALSE(other.focused());
}

TEST(Frontend, TypedTextGoesToTheFocusedField) {
  InputRig rig;
  auto& field = uiObject(rig.game, "nick", {0, 0}, {300, 50}).add<engine::InputField>("Zu");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The copy is bounded by SDL's fixed array and null-terminated. The two Cyrillic letters take
  // four bytes in UTF-8, so the test also shows that multi-byte text arrives whole.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "бл");
  rig.send(text);
  EXPECT_EQ(field.text(), "Zu") << "no field has the focus yet";
  // Focus is set in code instead of by a tap, and the same event is sent again, so focus is all
  // that changes between the two sends.
  field.setFocused(true);
  rig.send(text);
  EXPECT_EQ(field.text(), "Zuбл");
}

// A button inside a high panel is drawn above a lower object it overlaps, so
// it takes the touch too, although its own layer is lower.
TEST(Frontend, APanelsButtonTakesTheTouchItIsDrawnOnTopFor) {
  engine::Game g;
  g.log().setEcho(false);
  engine::Object& panel = uiObject(g, "panel", {0, 0}, {600, 400}, 20);
  auto& below = button(g, "below", {0, 0}, 5);
  engine::Object& inner = g.create("inner", &panel);
  inner.add<engine::UiRect>(engine::Vec2{100, 100});  // layer 0 of its own
  inner.add<PressProbe>();
  engine::Canvas canvas;
  // The panel's 20 counts for its child, so inner stands at 20 against 5 for below; by its own 0
  // it would lose.
  EXPECT_EQ(engine::uiLayer(inner), 20);
  EXPECT_EQ(engine::PointerRouter::hitTest(g, canvas, {0, 0}), &inner);
  EXPECT_NE(engine::PointerRouter::hitTest(g, canvas, {0, 0}), &below.object());
}

// A screen narrower than 4:3 keeps the 4:3 layout (960 × 720 units) in a
// band across its middle: a portrait 720 × 1280 window draws the game in
// pixels 370 to 910, a bottom-left button sits at the band's corner and a
// touch there presses it; a touch on a bar hits nothing.
TEST(Frontend, ANarrowScreenKeepsTheLandscapeLayoutInABand) {
  // The view is the band in window pixels from the top left. For 800 x 900 the scale is 800 / 960
  // = 5/6 pixel a unit, so the band is 720 * 5/6 = 600 high and starts at (900 - 600) / 2 = 150.
  struct Case {
    int w, h;
    engine::PixelRect view;
  };
  for (Case c : {Case{1280, 720, {0, 0, 1280, 720}}, Case{960, 720, {0, 0, 960, 720}},
                 Case{720, 1280, {0, 370, 720, 540}}, Case{800, 900, {0, 150, 800, 600}}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    engine::Canvas canvas;
    canvas.setScreen(c.w, c.h);
    EXPECT_EQ(canvas.viewport(), c.view);
    EXPECT_EQ(canvas.pixelsWide(), c.w);
    // The width follows the screen's shape at a height of 720 units, but never drops below 960:
    // 1280 x 720 gives 1280, while 720 x 1280 would give 405 and so gets 960.
    EXPECT_NEAR(canvas.width(), std::max(960.0f, 720.0f * c.w / c.h), 0.01f);
    // Pixel y grows downwards, so the bottom edge is y + h, 370 + 540 = 910 for the portrait
    // window.
    const engine::Vec2 corner = canvas.toPixels(canvas.anchorPoint(engine::Anchor::BottomLeft));
    EXPECT_NEAR(corner.x, c.view.x, 0.01f);
    EXPECT_NEAR(corner.y, c.view.y + c.view.h, 0.01f);
    const engine::Vec2 back = canvas.fromPixels(canvas.toPixels({-300, 200}));
    EXPECT_NEAR(back.x, -300, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
  }

  InputRig rig;
  // The canvas and the input are told the size separately, and the finger fractions below are
  // worked out for the same 720 x 1280.
  rig.input.canvas().setScreen(720, 1280);
  rig.input.setWindowSize(720, 1280);
  // Once anchored at the bottom left, the position counts from the band's corner, so the square
  // covers 35 to 185 units each way.
  engine::Object& left = uiObject(rig.game, "btnleft", {110, 110}, {150, 150});
  left.get<engine::UiRect>()->anchor = engine::Anchor::BottomLeft;
  auto& probe = left.add<PressProbe>();
  // Takes window pixels, because the formula in fingerEvent holds only for a 1280 x 720 window.
  auto finger = [&](Uint32 type, SDL_FingerID id, float px, float py) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = px / 720;
    e.tfinger.y = py / 1280;
    rig.send(e);
  };
  // The button's centre: 110 units in and up from the band's corner, at
  // 0.75 pixels a unit.
  finger(SDL_FINGERDOWN, 1, 110 * 0.75f, 910 - 110 * 0.75f);
  EXPECT_TRUE(probe.held());
  finger(SDL_FINGERUP, 1, 0, 0);
  // Pixel row 1200 is past the band's end at 910, so the count must stay at 1.
  finger(SDL_FINGERDOWN, 2, 110 * 0.75f, 1200);  // on the bar below
  EXPECT_EQ(probe.downs, 1);
}
