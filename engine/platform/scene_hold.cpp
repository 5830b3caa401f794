/*
 * Turns shown and detach changes into paired holds on the host.
 */
#include "platform/scene_hold.h"

#include "platform/object.h"
#include "platform/object_host.h"

namespace engine {

void SceneHold::set(bool hold) {
  // Detaching after hiding must not drop the hold twice.
  if (hold == holding_) return;
  holding_ = hold;
  hold ? object().host().addHold() : object().host().dropHold();
}

}  // namespace engine
