// The jump and run tuning, measured in the test arena with real physics.
#include <iostream>

#include "hero_fixture.h"

namespace {

using herotest::Arena;
using herotest::kJump;
using herotest::kRight;

float feetY(Arena& arena) { return arena.heroObject().position().y + zubly::tuning::heroFeetY(); }

// Holds the jump button for `steps` physics steps from standing, then lets
// go; returns the highest the feet rise above the take-off.
float apexAfterPress(int steps) {
  Arena arena;
  arena.activate();
  const float start = feetY(arena);
  arena.lift(kJump);
  float top = start;
  for (int i = 0; i < 200; ++i) {
    if (i == steps) arena.drop(kJump);
    arena.step();
    top = std::max(top, feetY(arena));
    if (i > steps && arena.body().velocity().y < 0) break;
  }
  return top - start;
}

// A ground jump clears 2 to 2.5 m; holding the button re-jumps higher.
TEST(Hero, JumpHeightsSuitPlatformsTwoToThreeUp) {
  const float tap = apexAfterPress(1);    // one step: a single ground jump
  const float press = apexAfterPress(2);  // a quick press: the two ground jumps
  const float held = apexAfterPress(30);  // held: four re-jumps on top
  std::cout << "[ measured ] apex of the feet: tap " << tap << " m, quick press " << press << " m, held " << held
            << " m\n";
  EXPECT_GT(tap, 2.3f);
  EXPECT_LT(press, 3.0f);
  EXPECT_GT(held, press + 0.6f);
  EXPECT_LT(held, 4.0f);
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

// Running right and jumping 2 m before a platform: a quick press lands on
// one 2.5 m up but not on one 3 m up, which a held jump reaches.
TEST_P(HeroPlatform, RunningJumpOntoPlatform) {
  const PlatformCase c = GetParam();
  Arena arena;
  arena.activate();
  engine::Object& platform = arena.game.create("platform");
  platform.setPosition({4.0f, c.top - 0.25f, 0});  // from x = 2 to 6
  engine::ColliderDef def;
  def.layer = arena.layers.ground;
  platform.add<engine::BoxCollider>(engine::Vec2{4, 0.5f}, def);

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
                         ::testing::Values(PlatformCase{2.5f, 2, true}, PlatformCase{3.0f, 2, false},
                                           PlatformCase{3.0f, 30, true}));

}  // namespace
