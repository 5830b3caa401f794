#pragma once
// A falling leaf (or snowflake): every frame it sinks along the diagonal down
// and towards negative x by 0.001 units plus the frame time, and tumbles by
// its own random turns about its three axes. It falls without end.
#include "platform/behaviour.h"
#include "platform/math.h"

namespace zubly {

class listok : public engine::Behaviour {
 public:
  void onStart() override;
  void onFrame() override;

  engine::Vec3 turnPerFrame() const { return {rotateX, rotateY, rotateZ}; }

 private:
  float Napravlenie = 1;
  float speed = 0.001f;                         // units per frame on top of the frame time
  float rotateX = 0, rotateY = 0, rotateZ = 0;  // degrees per frame
  engine::Vec3 direction;
};

}  // namespace zubly
