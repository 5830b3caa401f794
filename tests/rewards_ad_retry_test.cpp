// The wait before a failed ad load is tried again: doubling from 2 s to at
// most 60 s, started again by a fill, given up by a load made another way.
#include <gtest/gtest.h>

#include "rewards/ad_load_retry.h"

using zubly::AdLoadRetry;

TEST(AdLoadRetry, EachFailureInARowWaitsTwiceAsLongUpToAMinute) {
  AdLoadRetry retry;
  double now = 100;
  const double waits[] = {2, 4, 8, 16, 32, 60, 60, 60};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(retry.failed(now), waits[i]);
    EXPECT_EQ(retry.attempt(), i + 1);
    EXPECT_EQ(retry.delay(), waits[i]);
    EXPECT_FALSE(retry.due(now + waits[i] - 0.001));
    EXPECT_TRUE(retry.due(now + waits[i]));
    retry.loadStarted();
    EXPECT_FALSE(retry.due(now + waits[i])) << "the retry is made once";
    now += waits[i] + 1;
  }
  for (int i = 0; i < 100; ++i) retry.failed(now);
  EXPECT_EQ(retry.delay(), 60) << "a long dry spell still waits a minute";

  retry.filled();
  EXPECT_EQ(retry.failed(now), 2) << "a fill starts the count again";
  EXPECT_EQ(retry.attempt(), 1);
}

// A load made by another way while a retry waits (a video closed, an
// interstitial opened) stands in for it; when that load fails too, only the
// new, longer wait counts.
TEST(AdLoadRetry, ALoadMadeMeanwhileTakesTheWaitingRetrysPlace) {
  AdLoadRetry retry;
  retry.failed(10);  // due at 12
  retry.loadStarted();
  EXPECT_FALSE(retry.due(12));
  retry.failed(11);  // the other load failed: due at 15
  EXPECT_FALSE(retry.due(12)) << "the first failure's call finds nothing to do";
  EXPECT_TRUE(retry.due(15));
}
