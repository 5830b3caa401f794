#pragma once
// A button that ends the app on release.
#include "platform/behaviour.h"

namespace zubly {

class btnquit : public engine::Behaviour {
 public:
  void onPointerUp() override;
};

}  // namespace zubly
