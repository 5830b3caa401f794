// Objects' world transforms through a chain of parents (turns, the mirror
// of a half turn about y, depth), and the shown state through the chain.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"

using namespace enginetest;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

}  // namespace

TEST(EngineTransform, ChainsTurnMirrorAndMoveAndFollowChanges) {
  auto game = quietGame();
  Object& root = game->create("root");
  root.setPosition({10, 0, 5});
  root.setRotation({0, 0, 90});  // a quarter turn counter-clockwise
  Object& arm = game->create("arm", &root);
  arm.setLocalPosition({2, 0, 1});
  Object& hand = game->create("hand", &arm);
  hand.setLocalPosition({1, 0, -3});

  expectNear(arm.position().xy(), {10, 2});
  expectNear(hand.position().xy(), {10, 3});
  EXPECT_FLOAT_EQ(hand.position().z, 3);
  EXPECT_FLOAT_EQ(hand.worldAngle(), 90);
  EXPECT_FALSE(hand.mirroredX());
  expectNear(hand.toLocal({10, 4}), {1, 0});  // its own x points up the world

  // The arm turns round to face the other way (a half turn about y): the
  // hand swings to its other side and its angles turn the other way.
  arm.setRotation({0, 180, 0});
  hand.setRotation({0, 0, 30});
  expectNear(hand.position().xy(), {10, 1});
  EXPECT_TRUE(hand.mirroredX());
  EXPECT_FLOAT_EQ(hand.worldAngle(), 60);  // 90 - 30
  expectNear(hand.toWorld(hand.toLocal({7, 7})), {7, 7});
  EXPECT_NEAR(hand.up().x, -std::sin(engine::radians(60.0f)), 1e-5f);

  // Placing the hand in the world keeps it there whatever its parents do next.
  hand.setPosition({0, 0, 9});
  expectNear(hand.position().xy(), {0, 0});
  EXPECT_FLOAT_EQ(hand.position().z, 9);
  hand.setParent(nullptr);
  expectNear(hand.position().xy(), {0, 0});
  EXPECT_FLOAT_EQ(hand.position().z, 9);
}

TEST(EngineTransform, ShownFollowsEveryParentInAnyOrderOfChanges) {
  auto game = quietGame();
  Object& a = game->create("a");
  Object& b = game->create("b", &a);
  Object& c = game->create("c", &b);
  Object& other = game->create("other");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool a, b, c;  // shown after it
  };
  const Step steps[] = {
      {"all active", [] {}, true, true, true},
      {"middle off", [&] { b.setActive(false); }, true, false, false},
      {"leaf off under it", [&] { c.setActive(false); }, true, false, false},
      {"middle on", [&] { b.setActive(true); }, true, true, false},
      {"leaf on", [&] { c.setActive(true); }, true, true, true},
      {"root off", [&] { a.setActive(false); }, false, false, false},
      {"leaf to a shown parent", [&] { c.setParent(&other); }, false, false, true},
      {"leaf back under the hidden root", [&] { c.setParent(&b); }, false, false, false},
      {"root on", [&] { a.setActive(true); }, true, true, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(a.shown(), s.a);
    EXPECT_EQ(b.shown(), s.b);
    EXPECT_EQ(c.shown(), s.c);
  }
}
