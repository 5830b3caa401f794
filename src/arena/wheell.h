#pragma once
// A wheel held in place (its body kinematic) until anything touches it: on
// the first solid contact or trigger entry, whatever the tag, it is let go
// for good and falls or rolls under physics.
#include "platform/behaviour.h"

namespace engine {
class Body;
}

namespace zubly {

class wheell : public engine::Behaviour {
 public:
  void onStart() override;
  void onContact(engine::Object& other) override;
  void onTriggerEnter(engine::Object& other) override;

 private:
  void release();
  engine::Body* rb = nullptr;
};

}  // namespace zubly
