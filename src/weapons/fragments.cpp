/*
 * Throws a fragment at its start with a random upward impulse and sideways speed; one of the two
 * kinds first plays one of five clips.
 */
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "weapons/afterFireBall.h"
#include "weapons/afterfireballnotsound.h"

namespace zubly {

void FragmentThrow::apply(engine::Object& fragment, float& rndX, float& rndY) {
  // Both numbers are drawn before the body is looked up, so a fragment without one uses up as many
  // draws and a seeded run stays in step.
  engine::Random& r = fragment.game().random();
  rndX = r.range(kSpeedMin, kSpeedMax);
  rndY = r.range(kImpulseMin, kImpulseMax);
  if (auto* rb = fragment.get<engine::Body>()) {
    rb->applyImpulseUp(rndY);
    // Passing the body's own vertical speed back replaces the horizontal part alone.
    rb->setVelocity({rndX, rb->velocity().y});
  }
}

void afterFireBall::onStart() {
  audio = object().get<engine::AudioSource>();
  i = game().random().range(1, 5);
  const engine::ClipPtr clips[] = {boom1, boom2, boom3, boom4, boom5};
  if (audio) {
    // Draws start at 1 and indices at 0: a draw of 3 plays boom3, at index 2.
    audio->clip = clips[i - 1];
    audio->play();
  }
  rb = object().get<engine::Body>();
  FragmentThrow::apply(object(), rndX, rndY);
}

void afterfireballnotsound::onStart() { FragmentThrow::apply(object(), rndX, rndY); }

}  // namespace zubly
