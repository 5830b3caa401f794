// Drawing the world: camera placement, depth order, mirroring and turning,
// material colour and the over-bright flash, animation frames, missing art.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/animator.h"
#include "platform/render/sprite_drawer.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

using namespace render_test;
using engine::Vec3;

namespace {
// Pure colours, so a wrong sprite, a gap or a blend at a probed pixel can't pass for the expected
// one.
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

// Each test gets a new target and game, so the texture cache, its counters and the log start
// unused.
class RenderWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    game.log().setEcho(false);
    // A fatal failure here makes gtest skip the test body, so no test draws into a target that
    // couldn't be made.
    ASSERT_TRUE(target.ok()) << SDL_GetError();
  }
  // 320 × 180 pixels over a view 10 units high: 18 pixels per unit.
  Target target{320, 180};
  engine::Game game;
};
}  // namespace

// Camera and sprite share an off-origin position: a drawer that ignored the camera's place would
// put the square 54 pixels right of the centre and 18 above it.
TEST_F(RenderWorld, SpriteAtCameraCentreShowsAtScreenCentreOnly) {
  addCamera(game, 5, {3, 1, -10});
  addSprite(game, "red_square.svg", {3, 1, 0});  // 2 units = 36 pixels wide
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(160, 90), kRed)) << target.pixel(160, 90);
  // The square spans x 142 to 178 and y 72 to 108, so (174, 76) is just inside its upper right
  // corner, while the points in the loop below lie 6 or more pixels outside it.
  EXPECT_TRUE(near(target.pixel(160 + 14, 90 - 14), kRed));
  for (auto [x, y] : {std::pair{5, 5}, {160 + 24, 90}, {160, 90 + 24}, {315, 175}})
    EXPECT_TRUE(near(target.pixel(x, y), background())) << x << "," << y << " " << target.pixel(x, y);
}

// The sprite sits at the origin, where a default view would show it; without a camera the target
// must still be cleared.
TEST_F(RenderWorld, NothingButBackgroundWithoutCamera) {
  addSprite(game, "red_square.svg", {0, 0, 0});
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(160, 90), background()));
}

// Two ways to be hidden: the red square is inactive itself, while the blue one stays active and is
// hidden only through its parent.
TEST_F(RenderWorld, HiddenAndUiObjectsAreNotWorldSprites) {
  addCamera(game);
  addSprite(game, "red_square.svg", {0, 0, 0}).setActive(false);
  engine::Object& parent = game.create("parent");
  addSprite(game, "blue_square.svg", {0, 0, 0}).setParent(&parent);
  parent.setActive(false);
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(160, 90), background()));
}

// The smaller z is the nearer one and must be drawn last; creation order decides only between
// equal depths.
struct DepthCase {
  float firstZ, secondZ;  // first made is red, second blue
  Rgb expected;
};
// gtest prints a parameter through this operator, so a failing case shows its depths instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const DepthCase& c) {
  return os << "z " << c.firstZ << " then " << c.secondZ;
}

class RenderDepth : public RenderWorld, public ::testing::WithParamInterface<DepthCase> {};

// Blue is shifted by half a unit, 9 pixels: red covers x 142 to 178 and blue 151 to 187. Pixel 165
// is in the overlap, 146 is red's alone and 183 blue's alone, so the last two checks prove that
// both were drawn whichever wins.
TEST_P(RenderDepth, NearerDrawnLastWinsOverlap) {
  addCamera(game);
  addSprite(game, "red_square.svg", {0, 0, GetParam().firstZ});
  addSprite(game, "blue_square.svg", {0.5f, 0, GetParam().secondZ});
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(165, 90), GetParam().expected)) << target.pixel(165, 90);
  EXPECT_TRUE(near(target.pixel(160 - 14, 90), kRed));   // only red covers the left edge
  EXPECT_TRUE(near(target.pixel(160 + 23, 90), kBlue));  // only blue covers the right edge
}

INSTANTIATE_TEST_SUITE_P(Render, RenderDepth,
                         ::testing::Values(DepthCase{0, -1, kBlue},         // made later and nearer
                                           DepthCase{-1, 0, kRed},          // made earlier but nearer
                                           DepthCase{-1.2f, -1.19f, kRed},  // gun depths: left-facing in front
                                           DepthCase{2, 2, kBlue}));        // equal depth: creation order

struct TurnCase {
  Vec3 rotation;
  bool greenOnLeft;
};
std::ostream& operator<<(std::ostream& os, const TurnCase& c) {
  return os << "rotation " << c.rotation.x << "," << c.rotation.y << "," << c.rotation.z;
}

class RenderTurn : public RenderWorld, public ::testing::WithParamInterface<TurnCase> {};

// The art paints one half and leaves the other transparent. Besides finding green on the expected
// side, the test wants background on the other, so art drawn twice or stretched across both halves
// would fail.
TEST_P(RenderTurn, AsymmetricArtFollowsMirrorAndTurn) {
  addCamera(game);
  addSprite(game, "left_half_green.svg", {0, 0, 0}).setRotation(GetParam().rotation);
  target.draw(game);
  Rgb left = target.pixel(160 - 10, 90), right = target.pixel(160 + 10, 90);
  EXPECT_EQ(near(left, kGreen), GetParam().greenOnLeft) << left;
  EXPECT_EQ(near(right, kGreen), !GetParam().greenOnLeft) << right;
  EXPECT_TRUE(near(GetParam().greenOnLeft ? right : left, background()));
}

INSTANTIATE_TEST_SUITE_P(Render, RenderTurn,
                         ::testing::Values(TurnCase{{0, 0, 0}, true},      // facing left as drawn
                                           TurnCase{{0, 180, 0}, false},   // facing right: mirrored
                                           TurnCase{{0, 0, 180}, false},   // half turn about z
                                           TurnCase{{0, 180, 180}, true},  // both undo each other
                                           TurnCase{{0, 360, 0}, true}));

// The child's own rotation is never set, so the mirroring can come only from the parent: the
// drawer has to use the combined rotation, not the object's own.
TEST_F(RenderWorld, MirroredParentMirrorsChildArt) {
  addCamera(game);
  engine::Object& fighter = game.create("fighter");
  fighter.setRotation({0, 180, 0});
  addSprite(game, "left_half_green.svg", {0, 0, 0}).setParent(&fighter);
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(170, 90), kGreen));
  EXPECT_TRUE(near(target.pixel(150, 90), background()));
}

// Unturned, the art is 72 by 18 pixels and covers x 124 to 196. Turned, it covers x 151 to 169 and
// y 54 to 126, so (160, 60) becomes red and (190, 90), red before the turn, shows background.
TEST_F(RenderWorld, QuarterTurnStandsWideArtUpright) {
  addCamera(game);
  addSprite(game, "red_square.svg", {0, 0, 0}, {4, 1}).setRotation({0, 0, 90});
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(160, 90 - 30), kRed));  // 4 units tall now
  EXPECT_TRUE(near(target.pixel(160 + 30, 90), background()));
}

struct ColourCase {
  const char* file;
  engine::Color color;
  Rgb expected;
  int tolerance;
};
std::ostream& operator<<(std::ostream& os, const ColourCase& c) {
  return os << c.file << " colour " << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a;
}

class RenderColour : public RenderWorld, public ::testing::WithParamInterface<ColourCase> {};

// The colour is set on the sprite before the first draw, and the centre pixel is compared with a
// tolerance for each case, since the flash need not reach full white exactly.
TEST_P(RenderColour, MaterialColourMultipliesAndOverBrightFlashesWhite) {
  addCamera(game);
  addSprite(game, GetParam().file, {0, 0, 0}).get<engine::Sprite>()->color = GetParam().color;
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(160, 90), GetParam().expected, GetParam().tolerance)) << target.pixel(160, 90);
}

INSTANTIATE_TEST_SUITE_P(
    Render, RenderColour,
    ::testing::Values(ColourCase{"dark_square.svg", {1, 1, 1, 1}, {32, 32, 32}, 4},              // as drawn
                      ColourCase{"dark_square.svg", {255, 255, 255, 255}, {255, 255, 255}, 10},  // hit flash
                      ColourCase{"dark_square.svg", {1.5f, 1, 1, 1}, {255, 255, 255}, 10},       // any channel above 1
                      ColourCase{"white_square.svg", {1, 0.5f, 0, 1}, {255, 128, 0}, 3},         // tint multiplies
                      ColourCase{"white_square.svg", {1, 1, 1, 0}, {24, 28, 40}, 3}));           // fully transparent

TEST_F(RenderWorld, MissingAndBrokenArtShowMagentaAndLogOnce) {
  addCamera(game);
  addSprite(game, "no_such_file.svg", {-2, 0, 0});
  addSprite(game, "broken.svg", {2, 0, 0});
  target.draw(game);
  // The second draw meets the same two bad files again; a failure that wasn't remembered would be
  // logged twice.
  target.draw(game);
  for (int x : {160 - 36, 160 + 36})
    EXPECT_TRUE(near(target.pixel(x, 90), {255, 0, 255})) << x << " " << target.pixel(x, 90);
  int missing = 0, broken = 0;
  // Lines are matched whole, so this also fixes the wording of both messages. Switching off the
  // echo in SetUp doesn't keep lines from being stored.
  for (const std::string& line : game.log().lines()) {
    missing += line == "missing art: " + fixture("no_such_file.svg");
    broken += line == "broken art: " + fixture("broken.svg");
  }
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(broken, 1);
}

// The view reaches about 8.9 units to either side, so a sprite at x 100 is far outside. The count
// belongs to this test's own target, so zero means that nothing was rasterised for it.
TEST_F(RenderWorld, OffScreenSpritesAreNotRasterised) {
  addCamera(game);
  addSprite(game, "red_square.svg", {100, 0, 0});
  target.draw(game);
  EXPECT_EQ(target.renderer().textures().rasterisations(), 0);
}

TEST_F(RenderWorld, AnimationFrameFollowsParameterAndTime) {
  addCamera(game);
  engine::Object& o = addSprite(game, "white_square.svg", {0, 0, 0});
  auto& sprite = *o.get<engine::Sprite>();
  sprite.sequenceParameter = "state";
  // Sequences are keyed by the value of the named animator parameter; this one shows each of its
  // two pictures for 0.25 s and then starts again.
  sprite.sequences[1] = {{fixture("red_square.svg"), fixture("blue_square.svg")}, 0.25f};
  auto& animator = o.add<engine::Animator>();

  struct Case {
    int state;
    double time;
    std::string expected;
  };
  // Time picks the frame by whole steps of 0.25 s, wrapping round: 0.26 is in step 1, blue, and
  // 0.51 in step 2, which is red again. States 0 and 2 have no sequence and fall back to the
  // sprite's own image at any time.
  for (const Case& c : {Case{0, 0.0, fixture("white_square.svg")},  // no sequence for 0: the image
                        Case{1, 0.0, fixture("red_square.svg")}, Case{1, 0.26, fixture("blue_square.svg")},
                        Case{1, 0.51, fixture("red_square.svg")}, Case{2, 0.3, fixture("white_square.svg")}}) {
    animator.setInteger("state", c.state);
    EXPECT_EQ(engine::SpriteDrawer::currentImage(sprite, o, c.time), c.expected) << c.state << " @ " << c.time;
  }

  animator.setInteger("state", 1);
  // The calls above were given their time directly and left the game's clock at 0, so these 18
  // frames alone bring it to 0.3 s, inside step 1.
  game.frames(18);  // 0.3 s of game time: the second frame
  target.draw(game);
  EXPECT_TRUE(near(target.pixel(160, 90), kBlue)) << target.pixel(160, 90);
}

// Pieces laid edge to edge at fractional pixel positions (ground and water
// tiles) meet with no gap of background between them, and their row ends
// where the last piece ends.
TEST_F(RenderWorld, SnappedPiecesLaidEdgeToEdgeLeaveNoGap) {
  constexpr float kWidth = 1.37f;  // units: 24.66 pixels, never a whole number
  constexpr int kPieces = 8;
  for (float start : {-5.0f, -4.97f, -4.93f, -4.9f}) {
    SCOPED_TRACE(start);
    // A new game for each start keeps earlier rows out of the picture; the target is shared, as
    // each draw repaints it.
    engine::Game row;
    row.log().setEcho(false);
    addCamera(row);
    for (int i = 0; i < kPieces; ++i) {
      // Positions are centres, so piece i runs from start + kWidth * i to start + kWidth * (i +
      // 1), where the next one begins.
      engine::Object& o = addSprite(row, "red_square.svg", {start + kWidth * (i + 0.5f), 0, 0}, {kWidth, 1});
      o.get<engine::Sprite>()->snapEdges = true;
    }
    target.draw(row);
    const float left = 160 + start * 18, right = left + kPieces * kWidth * 18;
    // Only columns wholly inside the row must be red. For start -4.97 the row runs from 70.54 to
    // 267.82, so columns 71 to 266 are checked. Column x1 is left out of both checks, as the row's
    // end falls within it and snapping may round either way.
    const int x0 = static_cast<int>(std::ceil(left)), x1 = static_cast<int>(std::floor(right));
    EXPECT_EQ(target.countNear(x0, 88, x1, 92, kRed), (x1 - x0) * 4) << "a gap between pieces";
    EXPECT_EQ(target.paintedIn(x1 + 1, 88, x1 + 4, 92), 0) << "the row reaches past its last piece";
  }
}
