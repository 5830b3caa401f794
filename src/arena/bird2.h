#pragma once
// A bird sitting on the map: any shot that enters its trigger bursts it into
// six drops of `blood`.
#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace zubly {

class bird2 : public engine::Behaviour {
 public:
  engine::ObjectTemplate blood;

  static constexpr int kBloodCopies = 6;

  void onTriggerEnter(engine::Object& other) override;
};

}  // namespace zubly
