#pragma once
// Keeps another object's own active flag equal to whether this object is
// shown: a marker that follows what it marks (the wardrobe's selected slot
// follows the hat the hero wears), or, with `opposite`, to whether it is
// not (a line that takes another's place while it is shown). Works from the
// first showing on; until then the other object keeps the state the scene
// gave it.
#include "platform/component.h"
#include "platform/object.h"

namespace zubly {

class ShownMirror : public engine::Component {
 public:
  engine::ObjectRef target;
  bool opposite = false;

  void onAttach() override { follow(object().shown()); }
  void onShownChanged(bool shown) override { follow(shown); }

 private:
  void follow(bool shown) {
    if (engine::Object* o = target.get()) o->setActive(shown != opposite);
  }
};

}  // namespace zubly
