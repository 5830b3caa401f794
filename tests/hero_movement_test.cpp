#include "hero_fixture.h"

namespace {

using herotest::Arena;
using herotest::kJump;
using herotest::kLeft;
using herotest::kRight;

const float kTakeOff = zubly::hero::kJumpImpulse / zubly::tuning::kHeroMass;  // m/s
// The speed one physics step of the hero's gravity takes off, m/s.
const float kStepFall = -zubly::tuning::kGravity.y * zubly::tuning::kHeroGravityScale * 0.02f;

// Running sets the speed directly: 3.2 m/s while a direction is held, 0 at
// once when none is (no sliding); the facing stays as it was.
TEST(Hero, RunsAtRunSpeedAndStopsAtOnce) {
  Arena arena;
  arena.activate();
  arena.press(kRight);
  arena.frames(6);
  const float x0 = arena.heroObject().position().x;
  arena.frames(60);
  const float x1 = arena.heroObject().position().x;
  EXPECT_FLOAT_EQ(arena.body().velocity().x, 3.2f);
  EXPECT_NEAR(x1 - x0, 3.2f, 0.01f);  // 50 steps of 0.02 s
  EXPECT_EQ(arena.animValue(), 2);
  arena.release(kRight);
  arena.step();
  EXPECT_EQ(arena.body().velocity().x, 0.0f);
  EXPECT_EQ(arena.h().runSpeed(), 0.0f);
  arena.frame();
  EXPECT_TRUE(arena.h().facingRight());
  EXPECT_EQ(arena.heroObject().rotation().y, 180.0f);
  EXPECT_EQ(arena.animValue(), 1);

  arena.press(kLeft);
  arena.frames(2);
  EXPECT_FLOAT_EQ(arena.body().velocity().x, -3.2f);
  EXPECT_FALSE(arena.h().facingRight());
  EXPECT_EQ(arena.heroObject().rotation().y, 0.0f);
}

// Both directions held: the right one wins; on the ground the hero runs
// (Anim 2), in the air "Anim" keeps its last value.
TEST(Hero, BothDirectionsHeld) {
  Arena arena;
  arena.activate();
  arena.press(kLeft);
  arena.press(kRight);
  arena.frames(2);
  EXPECT_TRUE(arena.h().facingRight());
  EXPECT_FLOAT_EQ(arena.body().velocity().x, 3.2f);
  EXPECT_EQ(arena.animValue(), 2);

  arena.press(kJump);
  arena.frames(12);
  arena.release(kJump);
  ASSERT_FALSE(arena.h().gr);
  EXPECT_EQ(arena.animValue(), 2);  // kept from the ground

  arena.release(kLeft);  // one direction in the air: standing/airborne
  arena.frame();
  EXPECT_EQ(arena.animValue(), 1);
  arena.press(kLeft);  // both again, still in the air: stays 1
  arena.frame();
  EXPECT_EQ(arena.animValue(), 1);
}

// Holding the jump button from the ground: the first step jumps, the probe
// (taken before the world moves) still finds the ground, so the second step
// jumps again; then four re-jumps while the counter climbs from 1 to 5, each
// at full take-off speed. Held through the landing, it jumps again at once.
TEST(Hero, JumpHeldRejumpsFourTimesAndJumpsAgainOnLanding) {
  Arena arena;
  arena.activate();
  arena.press(kJump);
  std::vector<int> counters;
  int fullSpeedSteps = 0;
  for (int i = 0; i < 8; ++i) {
    arena.step();
    counters.push_back(arena.h().jumpCounter());
    // After a jump the world step has taken one step of gravity off.
    if (std::abs(arena.body().velocity().y - (kTakeOff - kStepFall)) < 1e-3f) ++fullSpeedSteps;
  }
  EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5}));
  EXPECT_EQ(fullSpeedSteps, 6);

  // Still held: fall back and land; the step after the landing probe jumps.
  int steps = 0;
  while (!arena.h().gr && steps++ < 200) arena.frame();
  ASSERT_TRUE(arena.h().gr);
  arena.step();
  EXPECT_NEAR(arena.body().velocity().y, kTakeOff - kStepFall, 1e-3f);
}

// A second press in the air re-jumps while the counter is 1 to 4; after
// `restartjump` (0.3 s after the ground jump) it no longer does.
TEST(Hero, SecondPressInAirRejumpsOnlyBeforeRestart) {
  for (bool late : {false, true}) {
    Arena arena;
    arena.activate();
    arena.lift(kJump);
    arena.step();
    arena.step();  // two ground jumps; the counter is 1 now
    arena.drop(kJump);
    ASSERT_EQ(arena.h().jumpCounter(), 1);
    arena.frames(late ? 19 : 6);  // 0.1 s or 0.32 s after the jumps (it lands at 0.44 s)
    ASSERT_FALSE(arena.h().gr);
    const float vyBefore = arena.body().velocity().y;
    arena.lift(kJump);
    arena.step();
    if (late) {
      EXPECT_EQ(arena.h().jumpCounter(), 0);
      EXPECT_LT(arena.body().velocity().y, vyBefore);
    } else {
      EXPECT_EQ(arena.h().jumpCounter(), 2);
      EXPECT_NEAR(arena.body().velocity().y, kTakeOff - kStepFall, 1e-3f);
    }
  }
}

struct Carry {
  int index;  // 0-4 guns, 5-15 hats
  float leftX, rightX, y, leftZ, rightZ;
};

// Every gun and hat, shown or hidden, sits at the hero's (x, y) plus its
// offset for the facing; gun depths are exactly -1.2 and -1.19.
TEST(Hero, FacingCarriesGunsAndHats) {
  const Carry table[] = {
      {0, -0.10f, 0.10f, -0.17f, -1.2f, -1.19f}, {1, -0.17f, 0.17f, -0.17f, -1.2f, -1.19f},
      {2, -0.18f, 0.18f, -0.17f, -1.2f, -1.19f}, {3, -0.25f, 0.25f, -0.16f, -1.2f, -1.19f},
      {4, 0.18f, -0.18f, -0.13f, -1.2f, -1.19f}, {5, 0.06f, -0.06f, 0.23f, -1.2f, -1.2f},
      {6, -0.03f, 0.03f, 0.26f, -1.2f, -1.2f},   {7, 0.04f, -0.04f, 0.20f, -1.2f, -1.2f},
      {8, -0.06f, 0.06f, 0.39f, -1.2f, -1.2f},   {9, -0.04f, 0.04f, 0.32f, -1.2f, -1.2f},
      {10, 0.0f, 0.0f, 0.22f, -1.2f, -1.2f},     {11, -0.06f, 0.06f, 0.28f, -1.2f, -1.2f},
      {12, -0.04f, 0.04f, 0.13f, -1.1f, -1.1f},  {13, -0.04f, 0.04f, 0.34f, -1.2f, -1.2f},
      {14, -0.02f, 0.02f, 0.40f, -1.2f, -1.2f},  {15, 0.025f, -0.025f, 0.21f, -1.2f, -1.2f},
  };
  Arena arena;
  arena.activate();
  auto object = [&](int i) { return i < 5 ? arena.parts.guns[i] : arena.parts.hats[i - 5]; };
  for (const Carry& c : table) object(c.index)->setActive(true);  // only what is shown is carried
  for (bool right : {false, true}) {
    arena.press(right ? kRight : kLeft);
    arena.frames(3);
    arena.release(right ? kRight : kLeft);
    arena.frame();
    const engine::Vec3 p = arena.heroObject().position();
    for (const Carry& c : table) {
      engine::Vec3 at = object(c.index)->position();
      SCOPED_TRACE(object(c.index)->name() + (right ? " facing right" : " facing left"));
      EXPECT_FLOAT_EQ(at.x, p.x + (right ? c.rightX : c.leftX));
      EXPECT_FLOAT_EQ(at.y, p.y + c.y);
      EXPECT_EQ(at.z, right ? c.rightZ : c.leftZ);
      EXPECT_EQ(object(c.index)->mirroredX(), right);
    }
  }
}

// A hidden gun stays where it was while the hero turns; picked up, it is in
// its place at once, before any facing step carries it.
TEST(Hero, AHiddenGunIsPlacedWhenPickedUp) {
  Arena arena;
  arena.activate();
  engine::Object& gun = *arena.parts.guns[2];
  ASSERT_FALSE(gun.activeSelf());
  const engine::Vec3 before = gun.position();
  arena.press(kRight);
  arena.frames(20);
  arena.release(kRight);
  EXPECT_EQ(gun.position(), before);
  arena.hit("bullet", true, "gun4portal(Clone)");
  ASSERT_TRUE(gun.activeSelf());
  const engine::Vec3 p = arena.heroObject().position();
  EXPECT_FLOAT_EQ(gun.position().x, p.x + 0.18f);  // gun 4 facing right (the table above)
  EXPECT_FLOAT_EQ(gun.position().y, p.y - 0.17f);
  EXPECT_TRUE(gun.mirroredX());
}

// The hero drives the battle camera's view size: towards 3.5 while alive, a
// nudge towards 4.5 on a ground jump, towards 3.0 once dead.
TEST(Hero, CameraViewSizeFollowsTheHero) {
  Arena arena;
  arena.frames(90);
  ASSERT_EQ(arena.viewSize(), 5.0f);  // untouched during the freeze
  arena.frame();                      // frame 90 = 1.5 s: Startmove runs first, then the zoom
  EXPECT_FLOAT_EQ(arena.viewSize(), 5.0f + (3.5f - 5.0f) * 3.5f / 60.0f);
  arena.seconds(3);
  EXPECT_NEAR(arena.viewSize(), 3.5f, 1e-3f);

  const float before = arena.viewSize();
  arena.press(kJump);
  arena.step();  // one ground jump: one nudge with the step's length
  EXPECT_FLOAT_EQ(arena.viewSize(), before + (4.5f - before) * 3.5f * 0.02f);
  arena.release(kJump);

  arena.hit("water", false);
  arena.seconds(2);
  EXPECT_NEAR(arena.viewSize(), 3.0f, 0.01f);
}

}  // namespace

// A direction held as the battle begins (before the hero's start-up records
// the buttons' resting heights) still reads as held, and as released once let go.
TEST(Hero, ADirectionHeldBeforeStartUpReadsTheRightWayRound) {
  Arena arena;
  arena.press(kRight);  // before the first frame
  arena.activate();
  arena.frames(30);
  EXPECT_FLOAT_EQ(arena.body().velocity().x, 3.2f);
  arena.release(kRight);
  arena.frames(3);
  EXPECT_EQ(arena.body().velocity().x, 0.0f);
}

namespace {

// A tap of jump shorter than a frame jumps, also when the next frame is one
// of those with no physics step (frames 1, 7, 13, ...).
TEST(Hero, AQuickTapOfJumpJumps) {
  for (int zeroStepFrame : {0, 1}) {
    SCOPED_TRACE(zeroStepFrame);
    herotest::Arena arena;
    arena.activate();
    while ((arena.game.frameCount() % 6 == 1) != (zeroStepFrame == 1)) arena.frame();
    const float y0 = arena.heroObject().position().y;
    arena.press(herotest::kJump);
    arena.release(herotest::kJump);
    arena.frames(10);
    EXPECT_GT(arena.heroObject().position().y, y0 + 0.5f);
  }
}

}  // namespace
