#pragma once
// The sun in the sky of a map. It keeps a random offset of -4 to 4 units
// from the camera's x (height and depth stay where the scene put them), so it
// hangs at a different place in every battle. A region other than the
// camera's entering its trigger (a passing fog bank) hides its two ray
// layers; leaving shows them again.
#include "platform/behaviour.h"
#include "platform/object_ref.h"

namespace zubly {

class sun : public engine::Behaviour {
 public:
  engine::ObjectRef Cam;         // the map's camera
  engine::ObjectRef sun2, sun3;  // the sun's rays

  static constexpr float kOffsetMin = -4.0f, kOffsetMax = 4.0f;  // units from the camera's x

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Object& other) override;
  void onTriggerExit(engine::Object& other) override;

  float offset() const { return pos; }

 private:
  void showRays(bool shown);
  float pos = 0;  // horizontal offset from the camera
};

}  // namespace zubly
