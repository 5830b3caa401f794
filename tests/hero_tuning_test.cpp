// The jump and run tuning, measured in the test arena with real physics.
#include <iostream>

#include "hero_fixture.h"
#include "platform/frame_clock.h"

namespace {

using herotest::Arena;
using herotest::kJump;
using herotest::kRight;

float feetY(Arena& arena) { return arena.heroObject().position().y + zubly::tuning::heroFeetY(); }

struct JumpMeasure {
  float apex = 0;  // m the feet rise above the take-off
  double air = 0;  // s from take-off until the hero stands again
};

// Holds the jump button for `steps` physics steps from standing, then lets
// go; measures how high the feet rise and how long the hero is in the air.
JumpMeasure jumpAfterPress(int steps) {
  Arena arena;
  arena.activate();
  const float start = feetY(arena);
  arena.lift(kJump);
  JumpMeasure m;
  int airSteps = 0;
  for (int i = 0; i < 500; ++i) {
    if (i == steps) arena.drop(kJump);
    arena.step();
    m.apex = std::max(m.apex, feetY(arena) - start);
    ++airSteps;
    // Standing: on the ground and no longer rising. A resting contact can leave
    // a drift of a few hundred-millionths of a m/s (seen on ARM64, where Box2D
    // fuses multiply-adds), which is not a rise.
    if (i > steps && arena.h().gr && arena.body().velocity().y <= 1e-3f) break;
  }
  m.air = airSteps * static_cast<double>(engine::FrameClock::kStepTime);
  return m;
}

// A tap jumps about one and a half times the hero's height, a held jump
// about three times, and either is back on the ground within 0.8 s.
TEST(Hero, JumpHeightsAndAirTimes) {
  const float height = zubly::tuning::kHeroHeight;
  const JumpMeasure tap = jumpAfterPress(1);    // one step: a single ground jump
  const JumpMeasure press = jumpAfterPress(2);  // a quick press: the two ground jumps
  const JumpMeasure held = jumpAfterPress(10);  // held past the re-jumps, let go before landing
  std::cout << "[ measured ] feet apex and air time: tap " << tap.apex << " m, " << tap.air << " s; quick press "
            << press.apex << " m, " << press.air << " s; held " << held.apex << " m, " << held.air << " s\n";
  EXPECT_NEAR(tap.apex / height, 1.5f, 0.2f);
  EXPECT_NEAR(held.apex / height, 3.0f, 0.3f);
  EXPECT_GT(press.apex, tap.apex);
  EXPECT_GT(held.apex, press.apex + 0.5f);
  EXPECT_LT(held.air, 0.8);
  EXPECT_GT(tap.air, 0.2) << "a jump, not a twitch";
}

struct PlatformCase {
  float top;      // m above the ground
  int jumpSteps;  // physics steps the jump button is held
  bool lands;
};

std::ostream& operator<<(std::ostream& os, const PlatformCase& c) {
  return os << "top " << c.top << " m, jump held " << c.jumpSteps << " steps";
}

class HeroPlatform : public ::testing::TestWithParam<PlatformCase> {};

// Running right and jumping 1 m before a platform: a quick press lands on
// one 0.9 m up but not on one 1.5 m up, which a held jump reaches; 2 m up
// is out of reach.
TEST_P(HeroPlatform, RunningJumpOntoPlatform) {
  const PlatformCase c = GetParam();
  Arena arena;
  arena.activate();
  engine::Object& platform = arena.game.create("platform");
  platform.setPosition({4.0f, c.top - 0.25f, 0});  // from x = 1 to 7
  engine::ColliderDef def;
  def.layer = arena.layers.ground;
  platform.add<engine::BoxCollider>(engine::Vec2{6, 0.5f}, def);

  arena.press(kRight);
  arena.press(kJump);
  for (int i = 0; i < c.jumpSteps; ++i) arena.step();
  arena.release(kJump);
  arena.seconds(1.0);
  arena.release(kRight);
  arena.frames(30);
  EXPECT_TRUE(arena.h().gr);
  EXPECT_NEAR(feetY(arena), c.lands ? c.top : 0.0f, 0.05f);
  std::cout << "[ measured ] " << c << ": feet at x " << arena.heroObject().position().x << ", y " << feetY(arena)
            << "\n";
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroPlatform,
                         ::testing::Values(PlatformCase{0.9f, 2, true}, PlatformCase{1.5f, 2, false},
                                           PlatformCase{1.5f, 10, true}, PlatformCase{2.0f, 10, false}));

}  // namespace
