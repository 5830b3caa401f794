/*
 * Turns the blade on physics steps while the button is held and canfire is set; the flag i decides
 * whether a step may also start the swing sound.
 */
#include "weapons/gun7.h"

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "state/vocabulary.h"

namespace zubly {

void gun7::onStart() {
  audio = object().get<engine::AudioSource>();
  fire_.record(firebtn);
}

void gun7::turn() {
  engine::Vec3 r = object().rotation();
  object().setRotation({r.x, r.y, r.z + kTurnPerStep});
}

void gun7::onPhysicsStep() {
  if (!fire_.held(firebtn) || !canfire) {
    // Re-arms the sound at once, so the next press is heard without waiting for mah2.
    i = true;
    return;
  }
  if (object().position().z == kFacingRightDepth) {
    mah();
    turn();
  } else {
    turn();
    mah();
  }
}

void gun7::mah() {
  if (!i) return;
  // Stays false through the following held steps, which turn silently until mah2 sets it again.
  i = false;
  schedule(&gun7::mah2, delays::kMah2);
  if (audio) {
    audio->clip = boom1;
    audio->play();
  }
}

}  // namespace zubly
