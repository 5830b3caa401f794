// Each map against the players the simulator stands in for, on a few
// battles: bounds loose enough for so few battles, tight enough that a
// broken map (bots that never come, a hero that wins standing still,
// battles that never end) fails them.
// scripts/sim_table.sh measures the full table (200 battles a row).
#include <gtest/gtest.h>

#include <string>

#include "sim/battle_runner.h"
#include "support/source_assets.h"

namespace {

struct Tally {
  int battles = 0, wins = 0, decided = 0, hitEarly = 0, stalled = 0;
  std::vector<double> lengths;
};

Tally play(const std::string& map, bool idle, zubly::sim::Skill skill, int battles) {
  zubly::sim::RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.map = map;
  def.seed = 2024;
  def.idleHero = idle;
  def.autopilot.skill = zubly::sim::skillDef(skill);
  zubly::sim::BattleRunner runner(def);
  Tally t;
  for (int n = 1; n <= battles; ++n) {
    const zubly::sim::BattleResult r = runner.run(n);
    ++t.battles;
    t.wins += r.outcome == zubly::sim::Outcome::Win;
    t.decided += r.outcome != zubly::sim::Outcome::Open;
    t.hitEarly += r.firstHit && *r.firstHit <= 30;
    t.stalled += !r.stalls.empty();
    t.lengths.push_back(r.seconds);
    for (const auto& s : r.stalls) std::cout << "[ stall    ] " << zubly::sim::stallLine(n, s) << "\n";
  }
  std::cout << "[ measured ] " << map << (idle ? " idle" : std::string(" ") + zubly::sim::skillName(skill)) << ": "
            << t.wins << " wins, " << t.decided << " decided, " << t.hitEarly << " hit within 30 s, " << t.stalled
            << " with a stall, median " << zubly::sim::median(t.lengths) << " s of " << t.battles << "\n";
  return t;
}

struct SimBalance : ::testing::TestWithParam<std::string> {};

}  // namespace

// Left standing, the hero never wins: the bots come to it and end the battle.
TEST_P(SimBalance, AnIdleHeroLosesAndIsHitEarly) {
  const Tally t = play(GetParam(), true, zubly::sim::Skill::Average, 12);
  EXPECT_EQ(t.wins, 0);
  EXPECT_GE(t.decided, 11);
  EXPECT_GE(t.hitEarly, 6);
  const double median = zubly::sim::median(t.lengths);
  EXPECT_GT(median, 20);
  EXPECT_LT(median, 120);
}

// With the best player at the buttons the battles end in a fight's time.
TEST_P(SimBalance, AnExpertsBattlesEnd) {
  const Tally t = play(GetParam(), false, zubly::sim::Skill::Expert, 12);
  EXPECT_GE(t.decided, 11);
  const double median = zubly::sim::median(t.lengths);
  EXPECT_GT(median, 20);
  EXPECT_LT(median, 120);
}

INSTANTIATE_TEST_SUITE_P(Maps, SimBalance, ::testing::Values("map1", "map2", "map3", "map4", "map5"));
