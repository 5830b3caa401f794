// The behaviours that take a video's reward themselves: the first live
// taker of the reason whose object is shown is paid, and only it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game.h"
#include "rewards/reward_takers.h"

namespace {

struct RewardTakersTest : ::testing::Test {
  engine::Game game{{}, 7};
  zubly::RewardTakers takers;
  std::vector<std::string> paid;

  engine::Object& taker(const std::string& name, const std::string& reason) {
    engine::Object& o = game.create(name);
    takers.add(reason, o.ref(), [this, name] { paid.push_back(name); });
    return o;
  }
};

TEST_F(RewardTakersTest, TheFirstShownTakerOfTheReasonIsPaidOnce) {
  game.log().setEcho(false);
  engine::Object& hidden = taker("hidden", "double");
  hidden.setActive(false);
  engine::Object& removed = taker("removed", "double");
  taker("other reason", "game");
  taker("first shown", "double");
  taker("second shown", "double");
  game.destroy(removed);
  game.frame();

  EXPECT_TRUE(takers.payFirstShown("double"));
  EXPECT_EQ(paid, std::vector<std::string>{"first shown"});
  EXPECT_FALSE(takers.payFirstShown("Coin")) << "nobody takes it";
  EXPECT_EQ(paid.size(), 1u);

  hidden.setActive(true);
  EXPECT_TRUE(takers.payFirstShown("double"));
  EXPECT_EQ(paid.back(), "hidden") << "shown again, and first in line";
}

}  // namespace
