/*
 * A random draw in the physics step starts a spin, and scheduled calls end it and pace its sound.
 * canfire marks a running spin, Inv lets each spin schedule a single stop, and i tells whether the
 * sound may play.
 */
#include "weapons/botgun7.h"

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void botgun7::onStart() { audio = object().get<engine::AudioSource>(); }

void botgun7::onPhysicsStep() {
  int draw = game().random().range(1, 29);
  if (draw == 6 && !canfire) {
    canfire = true;
  } else if (!canfire) {
    // Idle steps allow the sound again, so the next spin is heard at once even if mah2 has yet to
    // run.
    i = true;
    return;
  }
  mah();
  engine::Vec3 r = object().rotation();
  object().setRotation({r.x, r.y, r.z + kTurnPerStep});
  if (Inv) {
    schedule(&botgun7::stopfire,
             game().random().range(static_cast<float>(delays::kStopFireMin), static_cast<float>(delays::kStopFireMax)));
    Inv = false;
  }
}

void botgun7::mah() {
  if (!i) return;
  i = false;
  schedule(&botgun7::mah2, delays::kMah2);
  if (audio) {
    audio->clip = boom1;
    audio->play();
  }
}

void botgun7::stopfire() {
  canfire = false;
  Inv = true;
}

}  // namespace zubly
