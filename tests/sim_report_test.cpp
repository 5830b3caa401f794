/*
 * Pins the text form of simulated battles: results and summaries are built by hand, written as one
 * line each, compared with the exact wording and parsed back. Summary gathers results through add,
 * which keeps counts and medians current, while the wall time is set separately and feeds the
 * speed. A change to the wording has to reach the writer, its parser and the expected strings here
 * together. The last test covers the named skills, whose names the summary line carries.
 */
#include <gtest/gtest.h>

#include "sim/battle_report.h"
#include "sim/skill.h"

using zubly::sim::BattleResult;
using zubly::sim::Outcome;
using zubly::sim::Summary;

TEST(Sim, BattleLineReadsBackForEveryOutcome) {
  // The cases cover each outcome, a hero never hit, a first hit at the very end of a battle (0.02
  // s of 0.02 s) and zero counts.
  const BattleResult cases[] = {
      {1, Outcome::Win, 36.77, 31, 54, 3, 2, std::nullopt},
      {12, Outcome::Loss, 0.02, 0, 113, 0, 0, 0.02},
      {50, Outcome::Open, 300, 7, 0, 1, 1, 151.5},
  };
  for (const BattleResult& r : cases) {
    const std::string line = zubly::sim::battleLine(r);
    auto back = zubly::sim::parseBattleLine(line);
    ASSERT_TRUE(back) << line;
    EXPECT_EQ(back->number, r.number) << line;
    EXPECT_EQ(back->outcome, r.outcome) << line;
    // Times are written with two decimals, so reading one back may be off by half a hundredth.
    EXPECT_NEAR(back->seconds, r.seconds, 0.005) << line;
    EXPECT_EQ(back->heroShots, r.heroShots) << line;
    EXPECT_EQ(back->botShots, r.botShots) << line;
    EXPECT_EQ(back->pickups, r.pickups) << line;
    EXPECT_EQ(back->botsKilled, r.botsKilled) << line;
    // "Hero never hit" must come back as an empty optional, not as a hit at 0 s. This stops the
    // test on a mismatch, because both optionals are dereferenced below.
    ASSERT_EQ(back->firstHit.has_value(), r.firstHit.has_value()) << line;
    if (r.firstHit) {
      EXPECT_NEAR(*back->firstHit, *r.firstHit, 0.005) << line;
    }
  }
  EXPECT_EQ(zubly::sim::battleLine(cases[0]),
            "battle 1: win after 36.77 s; shots hero 31, bots 54; pickups 3; bots killed 2; hero never hit");
  EXPECT_EQ(
      zubly::sim::battleLine(cases[1]),
      "battle 12: loss after 0.02 s; shots hero 0, bots 113; pickups 0; bots killed 0; hero first hit after 0.02 s");
}

// The parser must match the line from end to end: a missing tail, extra words after a valid one or
// a hit without its number all give no result, never a partly filled one.
TEST(Sim, MalformedLinesAreNotTakenForBattleLines) {
  for (const char* line : {
           "battle 1: draw after 3.00 s; shots hero 1, bots 2; pickups 0; bots killed 0",  // no such outcome
           "battle 1: win after 3.00 s; shots hero 1, bots 2; pickups 0",                  // cut short
           "battle 1: win after 3.00 s; shots hero 1, bots 2; pickups 0; bots killed 0; hero never hit extra",
           "battle 1: win after 3.00 s; shots hero 1, bots 2; pickups 0; bots killed 0",  // no word on hits
           "battle 1: win after 3.00 s; shots hero 1, bots 2; pickups 0; bots killed 0; hero first hit after s",
           "summary: 1 battles, 1 wins, 0 losses, 0 open; median 3.00 s; hero hit in 0; 3.00 s of play in 1.00 s "
           "wall clock (3.0x); seed 1",
       })
    EXPECT_FALSE(zubly::sim::parseBattleLine(line)) << line;
}

TEST(Sim, SummaryCountsOutcomesAndTheSpeedOverTheWallClock) {
  Summary s;
  s.seed = 18446744073709551615ull;  // the largest seed survives the line
  s.add({1, Outcome::Win, 40, 0, 0, 0, 2, std::nullopt});
  s.add({2, Outcome::Loss, 20, 0, 0, 0, 0, 12.5});
  s.add({3, Outcome::Open, 300, 0, 0, 0, 0, 3.0});
  s.add({4, Outcome::Win, 45, 0, 0, 0, 2, 7.0});
  // Speed is play time over wall time: 40 + 20 + 300 + 45 = 405 s in 2 s gives 202.5. The open
  // battle's 300 s count too.
  s.wallSeconds = 2.0;
  EXPECT_EQ(s.wins, 2);
  EXPECT_EQ(s.losses, 1);
  EXPECT_EQ(s.open, 1);
  EXPECT_DOUBLE_EQ(s.speedUp(), 202.5);
  EXPECT_DOUBLE_EQ(s.medianSeconds, 42.5);  // between the two middle lengths, 40 and 45
  EXPECT_EQ(s.hitBattles, 3);
  // Only battles with a hit enter this median: 3.0, 7.0 and 12.5 give 7.0, and the unhit first
  // battle is left out rather than taken as 0.
  EXPECT_DOUBLE_EQ(s.medianFirstHit, 7.0);
  const std::string line = zubly::sim::summaryLine(s);
  // The summary writes its skill and stall count even at their defaults, unlike a battle line,
  // which leaves out zero stalls.
  EXPECT_EQ(line,
            "summary: 4 battles, 2 wins, 1 losses, 1 open; median 42.50 s; hero hit in 3, first after median 7.00 s; "
            "405.00 s of play in 2.00 s wall clock (202.5x); seed 18446744073709551615; skill average; stalls 0");
  auto back = zubly::sim::parseSummaryLine(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->battles, 4);
  EXPECT_EQ(back->wins, 2);
  EXPECT_EQ(back->losses, 1);
  EXPECT_EQ(back->open, 1);
  EXPECT_EQ(back->seed, s.seed);
  EXPECT_DOUBLE_EQ(back->medianSeconds, 42.5);
  EXPECT_EQ(back->hitBattles, 3);
  EXPECT_DOUBLE_EQ(back->medianFirstHit, 7.0);
  // Battles in which the hero was never hit give no first-hit median.
  Summary unhit;
  // The wall time stays unset here as well, and the line must still parse.
  unhit.add({1, Outcome::Open, 300, 0, 0, 0, 0, std::nullopt});
  auto none = zubly::sim::parseSummaryLine(zubly::sim::summaryLine(unhit));
  ASSERT_TRUE(none) << zubly::sim::summaryLine(unhit);
  EXPECT_EQ(none->hitBattles, 0);
  EXPECT_DOUBLE_EQ(none->medianSeconds, 300);
  EXPECT_FALSE(
      zubly::sim::parseSummaryLine("battle 1: win after 3.00 s; shots hero 1, bots 2; pickups 0; bots killed 0"));
  // No wall time measured: no speed claimed.
  EXPECT_EQ(Summary{}.speedUp(), 0.0);
}

// Stalls end a battle's line and add up in the summary, which names the
// player the autopilot stood in for.
TEST(Sim, StallsAndTheSkillReadBack) {
  BattleResult r{4, Outcome::Loss, 61.5, 10, 20, 1, 0, 8.25};
  // Each stall holds who, where, the direction held and the time; direction 1 reads as "right" in
  // the stall line below.
  r.stalls = {{"bot2", {-12.3f, 4.5f}, 1, 20.0}, {"hero", {3.0f, 2.0f}, -1, 40.0}};
  const std::string line = zubly::sim::battleLine(r);
  EXPECT_EQ(line,
            "battle 4: loss after 61.50 s; shots hero 10, bots 20; pickups 1; bots killed 0; hero first hit after "
            "8.25 s; stalls 2");
  auto back = zubly::sim::parseBattleLine(line);
  ASSERT_TRUE(back) << line;
  // The battle line carries just the number of stalls, so the parsed list has the right size but
  // cannot give back who stalled or where.
  EXPECT_EQ(back->stalls.size(), 2u);
  // Swaps the final " 2" for " 0". A battle without stalls ends after the words on hits, so the
  // parser refuses an explicit zero.
  EXPECT_FALSE(zubly::sim::parseBattleLine(line.substr(0, line.size() - 2) + " 0"))
      << "a stall count of 0 is not written";
  EXPECT_EQ(zubly::sim::stallLine(4, r.stalls[0]),
            "stall in battle 4: bot2 held right for 2 s at x -12.30, y 4.50 (after 20.00 s)");

  Summary s;
  s.skill = "novice";
  s.add(r);
  s.add({5, Outcome::Win, 50, 0, 0, 0, 2, std::nullopt});
  // Stalls are summed, not battles with a stall: 2 from the first and 0 from the second.
  EXPECT_EQ(s.stalls, 2);
  auto summary = zubly::sim::parseSummaryLine(zubly::sim::summaryLine(s));
  ASSERT_TRUE(summary) << zubly::sim::summaryLine(s);
  EXPECT_EQ(summary->skill, "novice");
  EXPECT_EQ(summary->stalls, 2);
}

TEST(Sim, SkillsReadByName) {
  using zubly::sim::Skill;
  for (Skill k : {Skill::Novice, Skill::Average, Skill::Expert})
    EXPECT_EQ(zubly::sim::parseSkill(zubly::sim::skillName(k)), k);
  // An idle hero is no skill level, so its name must not parse as one, and neither may an empty
  // name.
  EXPECT_FALSE(zubly::sim::parseSkill("idle"));
  EXPECT_FALSE(zubly::sim::parseSkill(""));
  // A better player is quicker and errs less.
  const zubly::sim::SkillDef& n = zubly::sim::kNovice;
  const zubly::sim::SkillDef& a = zubly::sim::kAverage;
  const zubly::sim::SkillDef& e = zubly::sim::kExpert;
  // Reaction times must strictly fall from novice to expert, while neighbouring levels may share a
  // misjudge value as long as the better player's is not higher.
  EXPECT_GT(n.reaction, a.reaction);
  EXPECT_GT(a.reaction, e.reaction);
  EXPECT_GE(n.jumpMisjudge, a.jumpMisjudge);
  EXPECT_GE(a.jumpMisjudge, e.jumpMisjudge);
  EXPECT_GE(n.shotMisjudge, a.shotMisjudge);
  EXPECT_GE(a.shotMisjudge, e.shotMisjudge);
}
