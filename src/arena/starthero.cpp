/*
 * Runs the character in physics steps and zooms the camera in frames. `check` halts the run but
 * not the zoom, which goes on after the flag is reached.
 */
#include "arena/starthero.h"

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "state/vocabulary.h"

namespace zubly {

void starthero::onStart() {
  rb = object().get<engine::Body>();
  anim = object().get<engine::Animator>();
}

void starthero::onPhysicsStep() {
  if (check) return;
  engine::Object* target = flag.get();
  if (!target) return;
  // The step scales with time: 0.02 s gives 0.064 units.
  object().setPosition(engine::moveTowards(object().position(), target->position(), kRunSpeed * game().stepTime()));
}

void starthero::onFrame() {
  engine::Object* camObject = Cam.get();
  // A missing object or one without a camera component skips only the zoom; the run does not
  // depend on it.
  auto* camera = camObject ? camObject->get<engine::Camera>() : nullptr;
  if (camera) camera->viewSize = engine::blendTowards(camera->viewSize, kViewSize, kZoomRate, game().frameTime());
}

void starthero::onTriggerEnter(engine::Object& other) {
  if (!other.hasTag(tags::kFlag)) return;
  check = !check;
  if (anim) anim->setInteger(anim::kAnim, kAtFlag);
}

}  // namespace zubly
