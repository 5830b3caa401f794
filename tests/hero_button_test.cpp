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

  game.pointerUp(1);
  EXPECT_EQ(b.position().y, rest);
  EXPECT_FALSE(zubly::buttonHeld(b.ref(), rest));
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroButton,
                         ::testing::Values(ButtonCase{"root near the centre", 0, 0.1f},
                                           ButtonCase{"root low on screen", 0, -270.3f},
                                           ButtonCase{"child of a panel", -233.37f, -281.9f},
                                           ButtonCase{"child near the centre", 0.7f, 1.3f}));

// Two fingers on one button lift it twice; it rests only when both are up.
TEST(Hero, ButtonHeldByTwoFingersRestsAfterBoth) {
  engine::Game game;
  engine::Object& b = game.create("btnright");
  b.setPosition({400, 0.1f, 0});
  b.add<zubly::btnposition>();
  const float rest = b.position().y;
  game.frame();
  game.pointerDown(1, b);
  game.pointerDown(2, b);
  EXPECT_FLOAT_EQ(b.position().y, rest + 12.0f);
  game.pointerUp(1);
  EXPECT_TRUE(zubly::buttonHeld(b.ref(), rest));
  game.pointerUp(2);
  EXPECT_EQ(b.position().y, rest);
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
