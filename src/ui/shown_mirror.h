#pragma once
// Keeps another object's own active flag equal to whether this object is
// shown: a marker that follows what it marks (the wardrobe's selected slot
// follows the hat the hero wears). Works from the first showing on; until
// then the other object keeps the state the scene gave it.
#include "platform/component.h"
#include "platform/object.h"

namespace zubly {

class ShownMirror : public engine::Component {
 public:
  engine::ObjectRef target;

  void onAttach() override { follow(object().shown()); }
  void onShownChanged(bool shown) override { follow(shown); }

 private:
  void follow(bool shown) {
    if (engine::Object* o = target.get()) o->setActive(shown);
  }
};

}  // namespace zubly
