#pragma once
// What a rewarded video watched to its end pays, by the reason it was shown
// for (compared exactly):
//   "game"   every shown object tagged "Adpanel" is hidden;
//   "Coin"   the preference "coin" grows by 300 (0 when absent), and the
//            coin file takes the same 300 in one money move, which the
//            menu's coin label and rating show (CoinDisplay); the label of
//            the shown object tagged "coin" says what the coin file took
//            ("+300");
//   "double" the shown taker of that reason is paid (the outcome panel's
//            double-coins button doubles the panel's coins, once, and hides
//            itself);
//   anything else, or nothing, pays nothing.
#include <cstdint>
#include <string>

#include "rewards/reward_takers.h"

namespace engine {
class Game;
}

namespace zubly {

inline constexpr int kCoinReward = 300;  // coins, added to the "coin" preference and the coin file

// How the video's coins read on the label tagged "coin": "+300".
std::string coinRewardText(int32_t coins);

void payReward(engine::Game& game, const std::string& reason, RewardTakers& takers);

}  // namespace zubly
