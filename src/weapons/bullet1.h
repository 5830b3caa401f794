#pragma once
// A straight shot flying left.
#include "weapons/straight_shot.h"

namespace zubly {

class bullet1 : public StraightShot {
 public:
  bullet1() : StraightShot(-1) {}
};

}  // namespace zubly
