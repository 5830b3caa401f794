/*
 * Runs three frames on a default game and expects three counted.
 */
#include <gtest/gtest.h>

#include "platform/game.h"

TEST(Smoke, GameRunsFrames) {
  engine::Game game;
  game.frames(3);
  EXPECT_EQ(game.frameCount(), 3);
}
