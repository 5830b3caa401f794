/*
 * Glides after its target each frame and activates two objects on release.
 */
#include "arena/twobtngo.h"

#include "platform/game.h"

namespace zubly {

void twobtngo::onFrame() {
  engine::Object* w = who.get();
  if (!w) return;
  position = {w->position().x, w->position().y, kDepth};
  object().setPosition(engine::blendTowards(object().position(), position, kRate, game().frameTime()));
}

void twobtngo::onPointerUp() {
  // Each reference is tested by itself, so a missing one does not keep the other hidden.
  if (engine::Object* o = visible.get()) o->setActive(true);
  if (engine::Object* o = restartflag.get()) o->setActive(true);
}

}  // namespace zubly
