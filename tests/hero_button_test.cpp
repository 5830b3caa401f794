#include <gtest/gtest.h>

#include <ostream>

#include "fighters/btnposition.h"
#include "fighters/held_button.h"
#include "platform/game.h"

namespace {

struct ButtonCase {
  const char* what;
  float parentY;  // 0: a root object
  float y;        // resting world height
};

std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.what; }

class HeroButton : public ::testing::TestWithParam<ButtonCase> {};

// A press lifts the button by 6 with depth 0; the release brings it back to
// exactly its resting height, so a reader no longer sees it held, even where
// y + 6 - 6 in floats is not y.
TEST_P(HeroButton, PressLiftsBySixReleaseRestoresExactly) {
  const ButtonCase c = GetParam();
  engine::Game game;
  engine::Object* parent = nullptr;
  if (c.parentY != 0) {
    parent = &game.create("panel");
    parent->setPosition({10, c.parentY, 0});
  }
  engine::Object& b = game.create("jumpbtn", parent);
  b.setPosition({300, c.y, 0});
  b.add<zubly::btnposition>();
  const float rest = b.position().y;
  game.frame();

  game.pointerDown(1, b);
  EXPECT_FLOAT_EQ(b.position().y, rest + 6.0f);
  EXPECT_FLOAT_EQ(b.position().x, 300.0f);
  EXPECT_EQ(b.position().z, 0.0f);
  EXPECT_TRUE(zubly::buttonHeld(b.ref(), rest));
  game.frames(2);  // held through frames 1 (no physics step) and 2 (one)

  game.pointerUp(1);
  EXPECT_EQ(b.position().y, rest);
  EXPECT_FALSE(zubly::buttonHeld(b.ref(), rest));
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroButton,
                         ::testing::Values(ButtonCase{"root near the centre", 0, 0.1f},
                                           ButtonCase{"root low on screen", 0, -270.3f},
                                           ButtonCase{"child of a panel", -233.37f, -281.9f},
                                           ButtonCase{"child near the centre", 0.7f, 1.3f}));

// Two fingers on one button are one press: it is lifted once and rests
// only when both are up.
TEST(Hero, ButtonHeldByTwoFingersRestsAfterBoth) {
  engine::Game game;
  engine::Object& b = game.create("btnright");
  b.setPosition({400, 0.1f, 0});
  b.add<zubly::btnposition>();
  const float rest = b.position().y;
  game.frame();
  game.pointerDown(1, b);
  game.pointerDown(2, b);
  EXPECT_FLOAT_EQ(b.position().y, rest + 6.0f);
  game.frames(2);
  game.pointerUp(1);
  EXPECT_TRUE(zubly::buttonHeld(b.ref(), rest));
  game.pointerUp(2);
  EXPECT_EQ(b.position().y, rest);
}

// Counts the frames and physics steps in which it sees a button held.
struct HeldReader : engine::Behaviour {
  engine::ObjectRef button;
  float rest = 0;
  int frames = 0, steps = 0;
  void onFrame() override { frames += zubly::buttonHeld(button, rest); }
  void onPhysicsStep() override { steps += zubly::buttonHeld(button, rest); }
};

// A tap shorter than a frame (both the press and the release between two
// frames) still holds the button up for one whole frame and one physics
// step: after a frame with no physics step (frames 1, 7, 13, ...) it waits
// for the next frame. It drops at the start of the frame after.
TEST(Hero, ATapShorterThanAFrameIsHeldForAFrameAndAStep) {
  struct Case {
    int frame;  // the frame the tap comes before
    int framesSeen, stepsSeen;
  };
  for (Case c : {Case{0, 1, 1}, Case{1, 2, 1}, Case{2, 1, 1}, Case{7, 2, 1}}) {
    SCOPED_TRACE(c.frame);
    engine::Game game;
    engine::Object& b = game.create("jumpbtn");
    b.setPosition({300, -270.3f, 0});
    b.add<zubly::btnposition>();
    auto& reader = game.create("reader").add<HeldReader>();
    reader.button = b.ref();
    reader.rest = b.position().y;
    game.frames(c.frame);
    game.pointerDown(1, b);
    game.pointerUp(1);
    game.frames(c.framesSeen + 2);
    EXPECT_EQ(reader.frames, c.framesSeen);
    EXPECT_EQ(reader.steps, c.stepsSeen);
    EXPECT_EQ(b.position().y, reader.rest);
    // A second finger's quick tap while another holds changes nothing.
    game.pointerDown(1, b);
    game.frames(2);
    game.pointerDown(2, b);
    game.pointerUp(2);
    game.frames(3);
    EXPECT_FLOAT_EQ(b.position().y, reader.rest + 6.0f);
    game.pointerUp(1);
    EXPECT_EQ(b.position().y, reader.rest);
  }
}

// A release with no press before it has nothing to undo.
TEST(Hero, ButtonIgnoresReleaseWithoutPress) {
  engine::Game game;
  engine::Object& b = game.create("btnleft");
  b.setPosition({-400, -270.3f, 0});
  auto& behaviour = b.add<zubly::btnposition>();
  behaviour.onPointerUp();
  EXPECT_EQ(b.position().y, -270.3f);
}

// A button that no longer exists reads as not held.
TEST(Hero, RemovedButtonIsNotHeld) {
  engine::Game game;
  engine::Object& b = game.create("firebtn");
  engine::ObjectRef ref = b.ref();
  game.destroy(b);
  game.frame();
  EXPECT_FALSE(zubly::buttonHeld(ref, 5.0f));
}

}  // namespace
