#pragma once
// The lucky-spin wheel: every frame while the spin flag is shown (it and
// all its parents), the wheel turns 16 degrees counter-clockwise about its
// own z axis. The step is per frame, whatever the frame time, and the wheel
// is never reset: each spin starts where the last one stopped, and where
// it stops depends only on the frames it has turned.
#include "platform/behaviour.h"

namespace zubly {

class fortune : public engine::Behaviour {
 public:
  static constexpr float kTurnPerFrame = 16;  // degrees

  engine::ObjectRef flag;

  void onFrame() override;
};

}  // namespace zubly
