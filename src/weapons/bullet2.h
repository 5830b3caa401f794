#pragma once
// A straight shot flying right.
#include "weapons/straight_shot.h"

namespace zubly {

class bullet2 : public StraightShot {
 public:
  bullet2() : StraightShot(1) {}
};

}  // namespace zubly
