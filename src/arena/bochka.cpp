/*
 * Sends solid hits and trigger entries through the same test, so a shot sets the barrel off
 * whichever way its collider reports it.
 */
#include "arena/bochka.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "fighters/fighter_steps.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "state/vocabulary.h"

namespace zubly {

void bochka::onStart() {
  anim = object().get<engine::Animator>();
  rb = object().get<engine::Body>();
}

void bochka::onContact(engine::Object& other) { touched(other); }

void bochka::onTriggerEnter(engine::Object& other) { touched(other); }

void bochka::touched(engine::Object& other) {
  if (proptags::tagIn(other.tag(), proptags::kAnyShot)) bang();
}

// A later removal than the first one pending is dropped with the barrel.
void bochka::bang() {
  // A second shot 0.2 s after the first makes eight fragments in all, yet the barrel still goes at
  // 0.35 s, not 0.55 s.
  fighter::knockUp(rb, kBlastImpulse);
  if (anim) anim->setInteger(anim::kBam, anim::kBurst);
  burst::spawnCopies(object(), afterFireBall, kFragments, burst::kPieceDepth);
  game().destroy(object(), kRemoveAfter);
}

}  // namespace zubly
