// The two shells share their launch; they differ in what makes them burst,
// whether they burst more than once, and what they throw.
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "state/vocabulary.h"
#include "weapons/bulGun3.h"
#include "weapons/bulGun4.h"

namespace zubly {

namespace {

// Replaces the horizontal speed and keeps the vertical one, so a shell that is already falling or
// rising goes on doing so.
void launch(engine::Body* rb, float speed) {
  if (rb) rb->setVelocity({speed, rb->velocity().y});
}

void throwFragments(engine::Game& game, const engine::ObjectTemplate& fragment, engine::Vec3 at, int count) {
  // A template with no build function counts as unset: the shell still bursts, without fragments.
  if (!fragment.build) return;
  for (int n = 0; n < count; ++n) game.instantiate(fragment, at);
}

}  // namespace

void bulGun3::onStart() {
  rb = object().get<engine::Body>();
  anim = object().get<engine::Animator>();
  // The fuse: a shell that touches nothing bursts after kBang.
  schedule(&bulGun3::bang, delays::kBang);
  launch(rb, speed);
}

void bulGun3::onContact(engine::Object&) { bang(); }

void bulGun3::bang() {
  // Contact and fuse both end here, and the shell outlives its burst by kRemoveAfter. The first
  // call clears the flag, so a touch followed by another touch or the fuse throws one set of
  // fragments.
  if (!boomcan) return;
  boomcan = false;
  if (anim) anim->setInteger(anim::kBoom, anim::kBurst);
  engine::Vec3 p = object().position();
  throwFragments(game(), afterFireBall, {p.x, p.y - kFragmentDrop, kFragmentDepth}, kFragments);
  // The delay leaves the object in place while the burst state set above is shown.
  game().destroy(object(), kRemoveAfter);
}

void bulGun4::onStart() {
  rb = object().get<engine::Body>();
  anim = object().get<engine::Animator>();
  schedule(&bulGun4::bang, delays::kBang);
  launch(rb, speed);
}

// Walls, floors and other untagged objects don't set it off; against those it waits for the fuse.
void bulGun4::onContact(engine::Object& other) {
  if (other.hasTag(tags::kHero) || other.hasTag(tags::kBot)) bang();
}

// Has no once-flag, unlike bulGun3::bang: another touch or the fuse, while the bomb still exists,
// throws a further kFragments.
void bulGun4::bang() {
  if (anim) anim->setInteger(anim::kBomb, anim::kBurst);
  engine::Vec3 p = object().position();
  throwFragments(game(), afterFireBall, {p.x, p.y - kFragmentDrop, kFragmentDepth}, kFragments);
  game().destroy(object(), kRemoveAfter);
}

}  // namespace zubly
