#pragma once
// A pig that walks to and fro between two markers at 1.5 units per second:
// towards `flag` while `check` is false, towards `flag2` while it is true,
// stopping when it reaches the marker. Touching an object tagged "flag" turns
// it about (the other marker, the sprite mirrored). Any shot bursts it into
// seven drops of `blood`; the flag test comes first on the same contact.
#include "platform/behaviour.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"

namespace zubly {

class pig : public engine::Behaviour {
 public:
  engine::ObjectRef flag2, flag;  // position markers
  engine::ObjectTemplate blood;
  bool check = false;  // heading for `flag2`

  static constexpr float kWalkSpeed = 1.5f;  // units per second
  static constexpr int kBloodCopies = 7;

  void onPhysicsStep() override;
  void onTriggerEnter(engine::Object& other) override;
  void onContact(engine::Object& other) override;

 private:
  void touched(engine::Object& other);
};

}  // namespace zubly
