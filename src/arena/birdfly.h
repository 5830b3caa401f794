#pragma once
// A bird that takes off: when the hero or a bot enters its trigger it starts
// flapping ("fly" = 2) and from then on glides every frame towards `flag`,
// slowing as it nears the marker and never stopping. Any shot bursts it into
// seven drops of `blood`, also in flight.
#include "platform/behaviour.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"

namespace engine {
class Animator;
}

namespace zubly {

class birdfly : public engine::Behaviour {
 public:
  engine::ObjectRef flag;  // position marker to fly to
  engine::ObjectTemplate blood;

  static constexpr int kBloodCopies = 7;
  static constexpr float kGlideRate = 0.27f;  // 1/s: share of the way to the marker per second

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Object& other) override;

  bool flying() const { return check; }

 private:
  bool check = false;  // flying
  engine::Animator* anim = nullptr;
};

}  // namespace zubly
