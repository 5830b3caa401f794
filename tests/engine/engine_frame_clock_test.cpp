// The fixed time base: 60 logic frames and 50 physics steps per second.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"
#include "platform/frame_clock.h"
#include "platform/game.h"

using engine::FrameClock;

TEST(EngineFrameClock, FiveStepsInEverySixFramesFirstInFrameZero) {
  FrameClock clock;
  std::vector<int> steps;
  for (int i = 0; i < 12; ++i, clock.advance()) steps.push_back(clock.stepsThisFrame());
  EXPECT_EQ(steps, (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}));
}

TEST(EngineFrameClock, FiftyStepsPerSecondWithoutDrift) {
  FrameClock clock;
  int64_t total = 0;
  for (int second = 1; second <= 600; ++second) {
    for (int f = 0; f < 60; ++f, clock.advance()) total += clock.stepsThisFrame();
    ASSERT_EQ(total, 50 * second) << second;
  }
  EXPECT_DOUBLE_EQ(clock.time(), 600.0);
}

TEST(EngineFrameClock, EachStepRunsInTheFirstFrameStartingAtOrAfterItsTime) {
  // Step k is due at k * 0.02 s: by the end of frame f every step due at or
  // before the frame's start has run, and none due later.
  FrameClock clock;
  int64_t done = 0;
  for (int f = 0; f < 300; ++f, clock.advance()) {
    done += clock.stepsThisFrame();
    ASSERT_LE((done - 1) * 0.02, clock.time() + 1e-9) << f;
    ASSERT_GT(done * 0.02, clock.time() + 1e-9) << f;
  }
}

TEST(EngineFrameClock, GameRunsTheStepsItsClockGives) {
  engine::Game game;
  game.log().setEcho(false);
  auto journal = std::make_shared<enginetest::Journal>();
  game.create("counter").add<enginetest::Recorder>(journal, "c");
  game.frames(60);
  EXPECT_EQ(enginetest::countOf(*journal, "c:step"), 50);
  EXPECT_EQ(enginetest::countOf(*journal, "c:frame"), 60);
  EXPECT_EQ(game.frameCount(), 60);
  EXPECT_DOUBLE_EQ(game.time(), 1.0);
  EXPECT_FLOAT_EQ(game.frameTime(), 1.0f / 60);
  EXPECT_FLOAT_EQ(game.stepTime(), 0.02f);
}
