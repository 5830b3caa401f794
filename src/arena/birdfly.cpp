/*
 * Starts the flight in the trigger handler and carries it out in the frame handler, with check as
 * the link between them.
 */
#include "arena/birdfly.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "platform/game.h"
#include "platform/render/animator.h"
#include "state/vocabulary.h"

namespace zubly {

void birdfly::onStart() { anim = object().get<engine::Animator>(); }

void birdfly::onFrame() {
  if (!check) return;
  // Looked up every frame, so a marker that moves is followed and one that is gone leaves the bird
  // in place.
  const engine::Object* to = flag.get();
  if (!to) return;
  object().setPosition(engine::blendTowards(object().position(), to->position(), kGlideRate, game().frameTime()));
}

void birdfly::onTriggerEnter(engine::Object& other) {
  if (other.hasTag(tags::kHero) || other.hasTag(tags::kBot)) {
    check = true;
    if (anim) anim->setInteger(anim::kFly, anim::kBurst);
  }
  // Does not depend on check, so a bird still sitting can be shot too.
  if (proptags::tagIn(other.tag(), proptags::kAnyShot)) burst::burstAway(object(), blood, kBloodCopies);
}

}  // namespace zubly
