#pragma once
// A label that shows another label's text, taken afresh every frame: a
// panel's own view of a number the menu keeps elsewhere (the lucky spin's
// coin count repeats the menu's coin label).
#include "platform/behaviour.h"

namespace zubly {

class TextMirror : public engine::Behaviour {
 public:
  engine::ObjectRef source;

  void onStart() override { onFrame(); }
  void onFrame() override;
};

}  // namespace zubly
