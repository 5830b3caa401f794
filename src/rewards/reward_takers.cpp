/*
 * Keeps payment callbacks in the order they were added and runs the first that matches.
 */
#include "rewards/reward_takers.h"

#include <utility>

#include "platform/object.h"

namespace zubly {

void RewardTakers::add(std::string reason, engine::ObjectRef owner, std::function<void()> pay) {
  forgetRemoved();
  takers_.push_back({std::move(reason), owner, std::move(pay)});
}

bool RewardTakers::payFirstShown(const std::string& reason) {
  // Entries with a dead owner go first, so the loop can dereference each owner.
  forgetRemoved();
  for (const Taker& taker : takers_)
    if (taker.reason == reason && taker.owner->shown()) {
      // A copy: the payment may add or remove takers.
      std::function<void()> pay = taker.pay;
      pay();
      // Leaves at once, as pay() may have invalidated the loop's iterators.
      return true;
    }
  return false;
}

void RewardTakers::forgetRemoved() {
  std::erase_if(takers_, [](const Taker& taker) { return !taker.owner; });
}

}  // namespace zubly
