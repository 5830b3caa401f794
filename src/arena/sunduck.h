#pragma once
// A treasure chest. A shot of any kind but "bulletforenemy" opens it: 100
// coins are added to the coin file, six coins burst out (`jumpcoin`) and the
// chest is removed at the end of the frame. Every such contact in that frame
// pays again.
#include <cstdint>

#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace zubly {

class sunduck : public engine::Behaviour {
 public:
  engine::ObjectTemplate jumpcoin;

  static constexpr int kPrize = 100;  // coins per opening contact
  static constexpr int kCoinCopies = 6;

  void onTriggerEnter(engine::Object& other) override;
  void onContact(engine::Object& other) override;

  int32_t lastBalance() const { return coin; }

 private:
  void touched(engine::Object& other);
  int32_t coin = 0;  // the balance after the last opening
};

}  // namespace zubly
