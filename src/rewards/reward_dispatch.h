#pragma once
// What a rewarded video watched to its end pays, by the reason it was shown
// for (compared exactly):
//   "game"   every shown object tagged "Adpanel" is hidden;
//   "Coin"   the preference "coin" grows by 300 (0 when absent) and the label
//            of the shown object tagged "coin" shows the new value; the coin
//            file is not touched;
//   "double" the shown taker of that reason is paid (the outcome panel's
//            double-coins button doubles the panel's coins, once, and hides
//            itself);
//   anything else, or nothing, pays nothing.
#include <string>

#include "rewards/reward_takers.h"

namespace engine {
class Game;
}

namespace zubly {

inline constexpr int kCoinReward = 300;  // added to the "coin" preference

void payReward(engine::Game& game, const std::string& reason, RewardTakers& takers);

}  // namespace zubly
