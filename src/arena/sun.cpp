/*
 * Follows the camera sideways at an offset drawn once, and switches the rays as regions enter and
 * leave the trigger.
 */
#include "arena/sun.h"

#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void sun::onStart() { pos = game().random().range(kOffsetMin, kOffsetMax); }

void sun::onFrame() {
  const engine::Object* cam = Cam.get();
  if (!cam) return;
  const engine::Vec3 p = object().position();
  // With the camera at x 10 and an offset of -4 the sun stands at 6.
  object().setPosition({cam->position().x + pos, p.y, p.z});
}

void sun::onTriggerEnter(engine::Object& other) {
  // The camera's own region is left out, so its contact does not switch the rays.
  if (!other.hasTag(tags::kMainCamera)) showRays(false);
}

void sun::onTriggerExit(engine::Object& other) {
  if (!other.hasTag(tags::kMainCamera)) showRays(true);
}

void sun::showRays(bool shown) {
  for (const engine::ObjectRef* ray : {&sun2, &sun3})
    if (engine::Object* o = ray->get()) o->setActive(shown);
}

}  // namespace zubly
