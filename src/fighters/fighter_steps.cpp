/*
 * Small null-tolerant operations on a fighter's components, and the placing of its carried guns
 * and hats.
 */
#include "fighters/fighter_steps.h"
#include "state/vocabulary.h"

#include "platform/audio/audio_source.h"
#include "platform/object.h"
#include "platform/physics/body.h"
#include "platform/random.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"

namespace zubly::fighter {

void knockUp(engine::Body* rb, float impulse) {
  if (!rb) return;
  // Clearing the velocity first makes the launch the same whether the body was falling or rising.
  rb->setVelocity({0, 0});
  rb->applyImpulseUp(impulse);
}

void setAnim(engine::Animator* anim, int value) {
  if (anim) anim->setInteger(anim::kAnim, value);
}

void setColor(engine::Sprite* sprite, engine::Color c) {
  if (sprite) sprite->color = c;
}

void playClip(engine::AudioSource* audio, const engine::ClipPtr& clip) {
  if (!audio || !clip) return;
  audio->clip = clip;
  audio->play();
}

// Alpha is left at the Color default.
engine::Color randomTint(engine::Random& rnd, float min, float max) {
  engine::Color c;
  c.r = rnd.range(min, max);
  c.g = rnd.range(min, max);
  c.b = rnd.range(min, max);
  return c;
}

// With leftX -0.10 and rightX 0.10, a fighter at x 2 carries the object at 1.90 facing left and
// 2.10 facing right.
void placeCarried(engine::Object& o, const loadout::CarryOffset& offset, engine::Vec3 at, bool right) {
  o.setPosition({at.x + (right ? offset.rightX : offset.leftX), at.y + offset.y, right ? offset.rightZ : offset.leftZ});
}

void carryLoadout(Refs guns, Refs hats, engine::Vec3 at, bool right, bool mirror) {
  auto carry = [&](Refs refs, auto offsetOf) {
    for (size_t i = 0; i < refs.size(); ++i) {
      engine::Object* o = refs[i].get();
      if (!o || !o->activeSelf()) continue;  // placed when it is shown
      placeCarried(*o, offsetOf(i), at, right);
      if (!mirror) continue;
      engine::Vec3 r = o->rotation();
      // Sets an absolute y angle, so repeated calls do not add up.
      o->setRotation({r.x, right ? 180.0f : 0.0f, r.z});
    }
  };
  // Each reference is paired with the loadout row of the same index, so neither span may be longer
  // than its table.
  carry(guns, [](size_t i) { return loadout::kGuns[i].carry; });
  carry(hats, [](size_t i) { return loadout::kHats[i].carry; });
}

void showOnly(Refs refs, int index) {
  for (size_t i = 0; i < refs.size(); ++i)
    if (engine::Object* o = refs[i].get()) o->setActive(static_cast<int>(i) == index);
}

// No index equals -1, so every object present is switched off.
void hideAll(Refs refs) { showOnly(refs, -1); }

}  // namespace zubly::fighter
