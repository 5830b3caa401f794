#include <gtest/gtest.h>

#include <random>

#include "sim/steering.h"

using zubly::sim::Box;
using zubly::sim::Goal;
using zubly::sim::Presses;
using zubly::sim::Sight;

namespace {

// The hero stands 0.2 m before the right end of a floor whose top is at 0
// and wants to get to x = 10.
Presses atTheEdge(std::vector<Box> ahead) {
  Sight s;
  s.view = {{0, 0}, {6.2f, 3.5f}};
  s.heroShown = true;
  s.hero = {-0.2f, 0.3f};
  s.ground = {{{-5, -0.3f}, {5, 0.3f}}};
  s.ground.insert(s.ground.end(), ahead.begin(), ahead.end());
  Goal g;
  g.explore = false;
  g.at = {10, 0.3f};
  zubly::sim::Steering steering;
  std::mt19937_64 rng(1);
  steering.steer(s, g, rng);  // the first look only learns where the hero is
  return steering.steer(s, g, rng);
}

}  // namespace

TEST(Sim, AtAnEdgeTheAutopilotJumpsOnlyToWhatItCanReach) {
  struct Case {
    const char* what;
    std::vector<Box> ahead;
    bool runs, jumps;
  };
  const Case cases[] = {
      {"nothing but water ahead", {}, false, false},
      {"a platform 2 m on, as high", {{{4, -0.3f}, {2, 0.3f}}}, true, true},
      {"a platform 2 m on, 1.5 m up", {{{4, 1.2f}, {2, 0.3f}}}, true, true},
      {"a platform 2 m on, 4 m up", {{{4, 3.7f}, {2, 0.3f}}}, false, false},
      {"a platform 5 m on", {{{7, -0.3f}, {2, 0.3f}}}, false, false},
      {"the floor goes on in another piece", {{{3, -0.3f}, {3, 0.3f}}}, true, false},
  };
  for (const Case& c : cases) {
    Presses p = atTheEdge(c.ahead);
    EXPECT_EQ(p.right, c.runs) << c.what;
    EXPECT_EQ(p.jump, c.jumps) << c.what;
    EXPECT_FALSE(p.left) << c.what;
  }
}
