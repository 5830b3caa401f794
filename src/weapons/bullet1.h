#pragma once
// A straight shot flying left at a fixed horizontal speed; the firer removes it.
#include "platform/behaviour.h"

namespace engine {
class Body;
}

namespace zubly {

class bullet1 : public engine::Behaviour {
 public:
  float speed = 27;  // world units per second

  void onStart() override;
  void onFrame() override;

 private:
  engine::Body* rb = nullptr;
};

}  // namespace zubly
