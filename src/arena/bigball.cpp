/*
 * The flag flash drops at the first water contact, so one splash and one removal are scheduled.
 * The kick test stands apart from it and still plays during the 2 s before dest runs.
 */
#include "arena/bigball.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "fighters/fighter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void bigball::onStart() { audio = object().get<engine::AudioSource>(); }

void bigball::onContact(engine::Object& other) {
  if (other.hasTag(tags::kWater) && flash) {
    fighter::playClip(audio, splash);
    burst::spawnCopies(object(), waterwool, kSplashCopies, burst::kSplashDepth);
    flash = false;
    schedule(&bigball::dest, kDestDelay);
  }
  if (proptags::tagIn(other.tag(), proptags::kBallKickers)) fighter::playClip(audio, kick);
}

void bigball::dest() { game().destroy(object()); }

}  // namespace zubly
