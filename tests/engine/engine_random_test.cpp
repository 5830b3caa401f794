// The game's random numbers: ranges, closed intervals, 1-in-N chances and
// replay by seed.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "platform/random.h"

using engine::Random;

// Draws many numbers from generators with fixed seeds and checks their bounds, spread and
// repeatability. Because the seeds are fixed, the statistical checks give the same result on each
// run, and their tolerances only have to hold for these sequences. A change to the generator's
// algorithm gives new sequences, which the wide margins are meant to absorb.
TEST(EngineRandom, IntegerRangeHitsBothEndsEvenlyAndNothingOutside) {
  struct Case {
    int a, b;
  };
  for (Case c :
       {Case{1, 6}, Case{-3, 3}, Case{0, 1}, Case{300, 349}, Case{INT_MAX - 2, INT_MAX}, Case{INT_MIN, INT_MIN + 3}}) {
    Random r(42);
    std::map<int, int> seen;
    // Subtracting before adding 1 keeps this within int even at the limits: for INT_MAX - 2 to
    // INT_MAX it is 2 + 1 = 3.
    const int span = c.b - c.a + 1;
    const int draws = 2000 * span;
    for (int i = 0; i < draws; ++i) ++seen[r.range(c.a, c.b)];
    // The map is sorted by value, so its first and last keys are the smallest and largest draws;
    // with the size equal to span, no value between them is missing.
    EXPECT_EQ(seen.begin()->first, c.a) << c.a << ".." << c.b;
    EXPECT_EQ(seen.rbegin()->first, c.b) << c.a << ".." << c.b;
    EXPECT_EQ(static_cast<int>(seen.size()), span);
    for (auto [value, n] : seen) EXPECT_NEAR(n, 2000, 250) << value;  // ±5.6 sd
  }
}

TEST(EngineRandom, WholeIntRangeStaysDefined) {
  Random r(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // This range holds 2^32 values, more than an int can count, so the width has to be computed in
    // a wider or unsigned type.
    int v = r.range(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(EngineRandom, EmptyOrReversedIntegerRangeGivesItsStart) {
  Random r(5);
  EXPECT_EQ(r.range(4, 4), 4);
  // Reversed bounds are not swapped: the first argument comes back.
  EXPECT_EQ(r.range(7, 2), 7);
}

TEST(EngineRandom, RealRangeStaysInTheClosedInterval) {
  struct Case {
    float a, b;
  };
  // Bounds whose difference does not round-trip: a + (b - a) can overshoot b.
  for (Case c : {Case{1.2f, 1.5f}, Case{0.5f, 3.0f}, Case{2.0f, 4.0f}, Case{0.1f, 0.7f}, Case{-1e-7f, 1e7f},
                 Case{-3.3f, -1.1f}}) {
    Random r(11);
    // Starting each extreme at the opposite bound lets the draws pull it into place.
    float lo = c.b, hi = c.a;
    for (int i = 0; i < 200000; ++i) {
      float v = r.range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LE(v, c.b);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The draws spread over the whole interval.
    EXPECT_LT(lo - c.a, (c.b - c.a) * 1e-3f);
    // A thousandth of the width should catch about 200 of the 200000 draws.
    EXPECT_LT(c.b - hi, (c.b - c.a) * 1e-3f);
  }
}

TEST(EngineRandom, RealRangeOfOnePointIsThatPoint) {
  Random r(9);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(EngineRandom, OneInNMatchesItsFixedValueOnceInN) {
  Random r(17);
  int hits = 0;
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) hits += r.oneIn(4, 2);
  EXPECT_NEAR(hits, draws / 4, 500);  // ±5.8 sd
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(r.oneIn(1, 1));
    ASSERT_FALSE(r.oneIn(4, 5));  // a value outside 1..N never matches
    ASSERT_FALSE(r.oneIn(4, 0));
  }
}

TEST(EngineRandom, SameSeedReplaysAndAnotherSeedDiffers) {
  Random a(123), b(123), c(124);
  int same = 0, differ = 0;
  // Each generator draws once per pass, so draws at the same position are compared.
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000000);
    same += x == b.range(0, 1000000);
    differ += x != c.range(0, 1000000);
  }
  EXPECT_EQ(same, 100);
  // Up to four chance matches are allowed.
  EXPECT_GT(differ, 95);
}
