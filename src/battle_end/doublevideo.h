#pragma once
// Asks for the rewarded video that doubles the panel's coins: on release it
// sets the reason "double" and shows the video. Nothing is paid unless the
// video runs to its end.
#include "platform/behaviour.h"

namespace zubly {

class doublevideo : public engine::Behaviour {
 public:
  void onPointerUp() override;
};

}  // namespace zubly
