/*
 * Two one-way flags, flash and check, let the splash and the pick-up happen once per toy. The kick
 * has no such guard: it is tested on each contact, also between the splash and the removal.
 */
#include "arena/Jumper.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "fighters/fighter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void Jumper::onStart() { audio = object().get<engine::AudioSource>(); }

void Jumper::onContact(engine::Object& other) {
  if (other.hasTag(tags::kWater) && flash) {
    burst::spawnCopies(object(), waterwool, kSplashCopies, burst::kSplashDepth);
    flash = false;
    schedule(&Jumper::dest, kDestDelay);
  }
  if (proptags::tagIn(other.tag(), proptags::kDuckKickers)) fighter::playClip(audio, kick);
}

void Jumper::onTriggerEnter(engine::Object& other) {
  if (!other.hasTag(tags::kActive) || check) return;
  // Set first, so a second tagged object is refused from here on.
  check = true;
  game().destroy(other);
  fighter::playClip(audio, kolo);
}

void Jumper::dest() { game().destroy(object()); }

}  // namespace zubly
