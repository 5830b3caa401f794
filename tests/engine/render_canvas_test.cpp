// Drawing the screen-space canvas: layer order, the pressed look, text
// labels (Cyrillic, wrapping, alignment) and the widget looks.
#include <gtest/gtest.h>

#include "platform/render/canvas_drawer.h"
#include "platform/render/text_renderer.h"
#include "platform/render/widget_drawer.h"
#include "platform/ui/edge_pointer.h"
#include "platform/ui/widgets.h"
#include "render_test_support.h"

using namespace render_test;
using engine::Anchor;
using engine::UiRect;
using engine::Vec2;

namespace {
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

// A 640 × 360 target: the 720-unit canvas at half scale (2 units a pixel).
class RenderCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    game.log().setEcho(false);
    ASSERT_TRUE(target.ok()) << SDL_GetError();
  }
  engine::Object& ui(const std::string& name, Vec2 size, Vec2 at = {}, engine::Object* parent = nullptr) {
    engine::Object& o = game.create(name, parent);
    o.add<UiRect>(size);
    o.setPosition({at.x, at.y, 0});
    return o;
  }
  engine::Object& uiSprite(const std::string& file, Vec2 size, Vec2 at = {}, int layer = 0) {
    engine::Object& o = ui(file, size, at);
    o.get<UiRect>()->layer = layer;
    o.add<engine::Sprite>(fixture(file), size);
    return o;
  }
  Target target{640, 360};
  engine::Game game;
};
}  // namespace

TEST_F(RenderCanvas, UiDrawsOverWorldAtItsAnchor) {
  addCamera(game);
  addSprite(game, "blue_square.svg", {0, 0, 0}, {10, 10});  // fills the view's height
  engine::Object& corner = uiSprite("red_square.svg", {100, 100}, {60, -60});
  corner.get<UiRect>()->anchor = Anchor::TopLeft;
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(30, 30), kRed)) << target.pixel(30, 30);  // (60, 60) units from the corner
  EXPECT_TRUE(near(target.pixel(320, 180), kBlue));
  EXPECT_TRUE(near(target.pixel(70, 30), background()));  // the world sprite is only 10 units wide
}

TEST_F(RenderCanvas, HigherLayerDrawnOnTopWhateverCreationOrder) {
  uiSprite("red_square.svg", {200, 200}, {}, 2);
  uiSprite("blue_square.svg", {200, 200}, {}, 1);
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(320, 180), kRed));
}

TEST_F(RenderCanvas, ChildrenShareTheirPanelsLayer) {
  engine::Object& panel = uiSprite("white_square.svg", {300, 300}, {}, 5);
  engine::Object& child = ui("child", {100, 100}, {}, &panel);
  child.add<engine::Sprite>(fixture("red_square.svg"), Vec2{100, 100});
  uiSprite("blue_square.svg", {400, 400}, {}, 1);  // made later, lower layer
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(320, 180), kRed)) << target.pixel(320, 180);
  EXPECT_EQ(engine::CanvasDrawer::drawOrder(game).back(), &child);
}

TEST_F(RenderCanvas, PressedButtonDrawsDarkerAndSmaller) {
  engine::Object& b = uiSprite("white_square.svg", {200, 200});
  auto& button = b.add<engine::Button>();
  target.draw(game);
  Rgb up = target.pixel(320, 180), edgeUp = target.pixel(320 + 48, 180);
  button.onPointerDown();
  target.draw(game);
  Rgb down = target.pixel(320, 180), edgeDown = target.pixel(320 + 48, 180);
  EXPECT_TRUE(near(up, {255, 255, 255}, 3));
  EXPECT_TRUE(near(edgeUp, {255, 255, 255}, 3));
  EXPECT_LT(down.r, 200);                                 // darker
  EXPECT_GT(down.r, 120);                                 // but still the same art
  EXPECT_TRUE(near(edgeDown, background())) << edgeDown;  // the rim is gone: smaller
}

TEST_F(RenderCanvas, CyrillicLabelPaintsInsideItsBox) {
  engine::Object& o = ui("caption", {400, 100});
  o.add<engine::TextLabel>("Ёжик «Зубли»", 40.0f);
  target.draw(game);
  // The box spans pixels 220..420 × 155..205.
  EXPECT_GT(target.paintedIn(220, 155, 420, 205), 400);
  EXPECT_EQ(target.paintedIn(0, 0, 640, 150), 0);
  EXPECT_EQ(target.paintedIn(0, 210, 640, 360), 0);
}

TEST_F(RenderCanvas, CyrillicGlyphsAreRealLetters) {
  // A font without the letters would draw the same empty box for each.
  engine::TextRenderer& text = target.renderer().text();
  int zhe = text.measure("ЖЖЖЖ", 30, false), i = text.measure("ііії", 30, false);
  EXPECT_GT(zhe, 0);
  EXPECT_GT(zhe, 2 * i);
}

TEST_F(RenderCanvas, EmptyOrHiddenLabelPaintsNothing) {
  ui("empty", {400, 100}).add<engine::TextLabel>("", 40.0f);
  engine::Object& hidden = ui("hidden", {400, 100});
  hidden.add<engine::TextLabel>("Скрыто", 40.0f);
  hidden.setActive(false);
  target.draw(game);
  EXPECT_EQ(target.paintedIn(0, 0, 640, 360), 0);
}

TEST_F(RenderCanvas, LongLabelWrapsInsideItsWidth) {
  engine::Object& o = ui("story", {200, 300});
  o.add<engine::TextLabel>("Зубли прыгает по платформам и собирает монеты", 28.0f);
  target.draw(game);
  // Box: x 270..370, y 105..255 pixels. Several lines, none past the sides.
  EXPECT_EQ(target.paintedIn(0, 0, 268, 360) + target.paintedIn(372, 0, 640, 360), 0);
  int rows = 0;
  for (int y = 105; y < 255; y += 2) rows += target.paintedIn(270, y, 370, y + 1) > 0;
  EXPECT_GT(rows, 20);  // one line at 14 px would paint about 7 of these rows
}

struct AlignCase {
  engine::TextAlign align;
  bool left, middle, right;  // which thirds of the box get ink
};
std::ostream& operator<<(std::ostream& os, const AlignCase& c) { return os << "align " << static_cast<int>(c.align); }

class RenderAlign : public RenderCanvas, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(RenderAlign, ShortTextSitsWhereItIsAligned) {
  engine::Object& o = ui("caption", {600, 80});
  auto& label = o.add<engine::TextLabel>("Да", 40.0f);
  label.align = GetParam().align;
  target.draw(game);
  // Box: x 170..470 pixels, thirds of 100 pixels.
  EXPECT_EQ(target.paintedIn(170, 160, 270, 200) > 0, GetParam().left);
  EXPECT_EQ(target.paintedIn(300, 160, 340, 200) > 0, GetParam().middle);
  EXPECT_EQ(target.paintedIn(370, 160, 470, 200) > 0, GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Render, RenderAlign,
                         ::testing::Values(AlignCase{engine::TextAlign::Left, true, false, false},
                                           AlignCase{engine::TextAlign::Center, false, true, false},
                                           AlignCase{engine::TextAlign::Right, false, false, true}));

TEST_F(RenderCanvas, ToggleKnobMovesToTheOnSide) {
  engine::Object& o = ui("music", {120, 60});
  auto& toggle = o.add<engine::Toggle>(false);
  // Track 96 × 48 units = 48 × 24 pixels around (320, 180); the knob sits in one end.
  auto knobAt = [&](int x) { return near(target.pixel(x, 180), {250, 250, 250}, 8); };
  target.draw(game);
  EXPECT_TRUE(knobAt(320 - 12));
  EXPECT_FALSE(knobAt(320 + 12));
  toggle.isOn = true;
  target.draw(game);
  EXPECT_FALSE(knobAt(320 - 12));
  EXPECT_TRUE(knobAt(320 + 12));
  Rgb track = target.pixel(320 - 20, 180);
  EXPECT_GT(track.g, track.r + 60) << track;  // the on colour is green
}

TEST_F(RenderCanvas, OpenDropdownListsOptionsBelowOverOtherUi) {
  engine::Object& o = ui("language", {200, 40});
  auto& dd = o.add<engine::Dropdown>(std::vector<std::string>{"English", "Русский"}, 1);
  uiSprite("blue_square.svg", {200, 40}, {0, -40}, 3);  // where the first option row goes
  target.draw(game);
  EXPECT_GT(target.paintedIn(230, 170, 410, 190), 50);  // the box and its caption
  EXPECT_TRUE(near(target.pixel(320, 200), kBlue));     // closed: the blue square shows
  EXPECT_EQ(target.paintedIn(220, 212, 420, 240), 0);   // and nothing below it
  dd.open = true;
  target.draw(game);
  EXPECT_FALSE(near(target.pixel(320, 200), kBlue));     // the list covers it
  EXPECT_GT(target.paintedIn(220, 221, 420, 239), 100);  // second row, 40..60 pixels below
}

TEST_F(RenderCanvas, FocusedInputFieldShowsBlinkingCaret) {
  engine::Object& o = ui("nickname", {300, 60});
  auto& field = o.add<engine::InputField>("");
  const Rgb white{255, 255, 255};
  auto caretPixels = [&] { return target.countNear(170, 150, 470, 210, white, 20); };
  target.draw(game);
  EXPECT_EQ(caretPixels(), 0);
  field.setFocused(true);
  target.draw(game);  // game time 0: caret on
  EXPECT_GT(caretPixels(), 10);
  game.frames(36);  // 0.6 s: caret off
  target.draw(game);
  EXPECT_EQ(caretPixels(), 0);
}

TEST_F(RenderCanvas, InputFieldCaretFollowsItsText) {
  engine::Object& o = ui("nickname", {300, 60});
  auto& field = o.add<engine::InputField>("Зубли");
  field.setFocused(true);
  auto caretColumn = [&] {
    // The caret is the only full-height white column; text strokes are shorter.
    for (int x = 469; x >= 170; --x)
      if (target.countNear(x, 168, x + 1, 192, {255, 255, 255}, 20) >= 14) return x;
    return -1;
  };
  target.draw(game);
  int withText = caretColumn();
  field.setText("");
  target.draw(game);
  int empty = caretColumn();
  EXPECT_GT(empty, 170);
  EXPECT_GT(withText, empty + 20);
}

TEST(RenderCaret, BlinksHalfASecondOnHalfOff) {
  struct Case {
    double time;
    bool on;
  };
  for (Case c : {Case{0, true}, {0.49, true}, {0.5, false}, {0.99, false}, {1.0, true}, {-1, true}})
    EXPECT_EQ(engine::WidgetDrawer::caretVisible(c.time), c.on) << c.time;
}

// Where an edge pointer goes: nowhere while its target is in view; on the
// line from the screen's centre to the target, `inset` in from the edge
// it meets, pointing at the target.
TEST(EdgePlacement, OnTheEdgeTowardsATargetOutOfView) {
  const Vec2 canvas{1280, 720};  // a view of half-height 5: 72 canvas units a metre
  struct Case {
    Vec2 target;
    bool shown;
    Vec2 at;
    float angle;
  };
  for (Case c : {Case{{8, 4}, false, {}, 0},                       // inside (576, 288)
                 Case{{9, 0}, true, {580, 0}, 0},                  // right: 640 - 60
                 Case{{-20, 0}, true, {-580, 0}, 180},             // left
                 Case{{0, -6}, true, {0, -300}, -90},              // below: 360 - 60
                 Case{{20, 10}, true, {580, 290}, 26.565052f}}) {  // up and right: the right edge first
    SCOPED_TRACE(c.target.x);
    auto place = engine::edgePlacement(c.target + Vec2{3, 1}, {3, 1}, 5, canvas, 60);
    ASSERT_EQ(place.has_value(), c.shown);
    if (!place) continue;
    EXPECT_NEAR(place->at.x, c.at.x, 1e-3);
    EXPECT_NEAR(place->at.y, c.at.y, 1e-3);
    EXPECT_NEAR(place->angle, c.angle, 1e-3);
  }
}

// Drawn at that place, turned, and only while its target is off screen.
TEST_F(RenderCanvas, EdgePointerDrawsAtTheEdgeOnlyWhileItsTargetIsOutOfView) {
  addCamera(game);
  engine::Object& far = game.create("far");
  far.setPosition({20, 0, 0});
  engine::Object& arrow = uiSprite("red_square.svg", {40, 40}, {-200, -100});  // its own place is not used
  arrow.add<engine::EdgePointer>(far.ref(), 60);
  target.draw(game);
  // Right edge, half way down: canvas (580, 0) is pixel (610, 180).
  EXPECT_TRUE(near(target.pixel(610, 180), kRed)) << target.pixel(610, 180);
  EXPECT_TRUE(near(target.pixel(220, 230), background()));  // not at its own place
  far.setPosition({2, 0, 0});                               // in view
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(610, 180), background()));
  far.setPosition({20, 0, 0});
  far.setActive(false);  // a hidden target has no pointer
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(610, 180), background()));
}

// On a portrait screen the game is drawn in the 4:3 band across its middle
// and the bars above and below stay dark, whatever the art reaches into.
TEST(RenderLetterbox, APortraitScreenDrawsTheGameInABandBetweenBars) {
  Target portrait(360, 640);  // the band: pixels 185 to 455, 0.375 a unit
  ASSERT_TRUE(portrait.ok()) << SDL_GetError();
  engine::Game game;
  game.log().setEcho(false);
  addCamera(game);
  addSprite(game, "blue_square.svg", {0, 0, 0}, {40, 40});  // far taller than the view
  engine::Object& corner = game.create("corner");
  corner.add<UiRect>(Vec2{100, 100}, Anchor::BottomLeft);
  corner.setPosition({50, 50, 0});
  corner.add<engine::Sprite>(fixture("red_square.svg"), Vec2{100, 100});
  portrait.draw(game);
  const Rgb bars{engine::Renderer::kBars.r, engine::Renderer::kBars.g, engine::Renderer::kBars.b};
  EXPECT_TRUE(near(portrait.pixel(180, 100), bars, 2)) << portrait.pixel(180, 100);
  EXPECT_TRUE(near(portrait.pixel(180, 560), bars, 2));
  EXPECT_TRUE(near(portrait.pixel(180, 320), kBlue)) << portrait.pixel(180, 320);
  // The bottom-left button at the band's corner: 50 units in, 50 up.
  EXPECT_TRUE(near(portrait.pixel(19, 455 - 19), kRed)) << portrait.pixel(19, 436);
}

// The band uses the screen's full width down to a third of its height; on a
// screen taller still the game is not drawn at all and the game's notice
// asks for the screen to be turned.
TEST(RenderLetterbox, AScreenTooNarrowToPlayInAsksToBeTurned) {
  engine::Canvas canvas;
  canvas.setScreen(360, 1080);  // the band would be 270 high: a quarter
  EXPECT_TRUE(canvas.bandTooSmall());
  canvas.setScreen(360, 640);  // 270 of 640: more than a third
  EXPECT_FALSE(canvas.bandTooSmall());
  EXPECT_EQ(canvas.viewport().w, 360) << "the band's full width";
  canvas.setScreen(1280, 720);
  EXPECT_FALSE(canvas.bandTooSmall());

  Target tall(360, 1080);
  ASSERT_TRUE(tall.ok()) << SDL_GetError();
  engine::Game game;
  game.log().setEcho(false);
  addCamera(game);
  addSprite(game, "blue_square.svg", {0, 0, 0}, {40, 40});  // would fill the band
  tall.draw(game);
  const Rgb bars{engine::Renderer::kBars.r, engine::Renderer::kBars.g, engine::Renderer::kBars.b};
  EXPECT_TRUE(near(tall.pixel(5, 540), bars, 2)) << "no game drawn: " << tall.pixel(5, 540);
  int lit = 0;  // the notice's letters across the middle
  for (int x = 0; x < 360; ++x) lit += !near(tall.pixel(x, 540), bars, 40);
  EXPECT_GT(lit, 10) << "the notice is drawn";
}
