#pragma once
// A silent blast fragment (for callers that spawn several at one point and
// play one sound themselves, such as the water splash).
#include "platform/behaviour.h"

namespace zubly {

class afterfireballnotsound : public engine::Behaviour {
 public:
  void onStart() override;
  float speedX() const { return rndX; }
  float impulseY() const { return rndY; }

 private:
  float rndX = 0, rndY = 0;
};

}  // namespace zubly
