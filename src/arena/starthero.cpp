#include "arena/starthero.h"

#include <cmath>

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

// `from` moved straight towards `to` by at most `step`.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
  engine::Vec3 d = to - from;
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= step || length == 0) return to;
  return from + d * (step / length);
}

}  // namespace

void starthero::onStart() {
  rb = object().get<engine::Body>();
  anim = object().get<engine::Animator>();
}

void starthero::onPhysicsStep() {
  if (check) return;
  engine::Object* target = flag.get();
  if (!target) return;
  object().setPosition(moveTowards(object().position(), target->position(), kRunSpeed * game().stepTime()));
}

void starthero::onFrame() {
  engine::Object* camObject = Cam.get();
  auto* camera = camObject ? camObject->get<engine::Camera>() : nullptr;
  if (camera) camera->viewSize = engine::blendTowards(camera->viewSize, kViewSize, kZoomRate, game().frameTime());
}

void starthero::onTriggerEnter(engine::Object& other) {
  if (!other.hasTag(tags::kFlag)) return;
  check = !check;
  if (anim) anim->setInteger(anim::kAnim, kAtFlag);
}

}  // namespace zubly
