#pragma once
// Opens the makers' social-network page, or shows a rewarded video whose
// reward raises the "coin" preference. No hook of its own: controls of the
// scene call Facebookopen() and ShowRewarVideo().
#include "platform/behaviour.h"

namespace zubly {

class Facebook : public engine::Behaviour {
 public:
  void Facebookopen();
  // Reason "Coin", then the service's rewarded video.
  void ShowRewarVideo();
};

}  // namespace zubly
