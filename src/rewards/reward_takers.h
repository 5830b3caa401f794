#pragma once
// The behaviours that take a video's reward themselves. Each asks for it by
// the reason the video is shown for (reasons:: in state/vocabulary.h); when
// a video shown for that reason is watched to its end, the first of them
// whose object is shown then is paid. A taker ends with its object.
#include <functional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace zubly {

class RewardTakers {
 public:
  void add(std::string reason, engine::ObjectRef owner, std::function<void()> pay);
  // Pays the first live taker of `reason` whose object is shown; false when
  // there is none.
  bool payFirstShown(const std::string& reason);

 private:
  struct Taker {
    std::string reason;
    engine::ObjectRef owner;
    std::function<void()> pay;
  };
  void forgetRemoved();
  std::vector<Taker> takers_;
};

}  // namespace zubly
