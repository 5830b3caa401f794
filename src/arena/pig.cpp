/*
 * Walks the pig in physics steps, while trigger and solid contacts share one handler that turns it
 * about or bursts it.
 */
#include "arena/pig.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void pig::onPhysicsStep() {
  // With the current marker gone the pig stands still, until a flag contact flips `check` and
  // selects the other one.
  const engine::Object* to = (check ? flag2 : flag).get();
  if (!to) return;
  object().setPosition(engine::moveTowards(object().position(), to->position(), game().stepTime() * kWalkSpeed));
}

void pig::onTriggerEnter(engine::Object& other) { touched(other); }

void pig::onContact(engine::Object& other) { touched(other); }

void pig::touched(engine::Object& other) {
  if (other.hasTag(tags::kFlag)) {
    check = !check;
    object().setRotation({0, check ? 180.0f : 0.0f, 0});
  }
  if (proptags::tagIn(other.tag(), proptags::kAnyShot)) burst::burstAway(object(), blood, kBloodCopies);
}

}  // namespace zubly
