#include "fighters/hero.h"

#include "fighters/fighter_steps.h"
#include "fighters/held_button.h"
#include "fighters/hero_damage.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/sprite.h"
#include "state/save_access.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {
const FighterRules kRules{.startLive = hero::kStartLive,
                          .jumpImpulse = hero::kJumpImpulse,
                          .damage = heroDamage(),
                          .starSeconds = delays::kHeroStarStop,
                          .splashCopies = hero::kSplashCopies,
                          .mirrorCarried = true};
}  // namespace

hero::hero() : FighterCore(kRules) {}

// Start-up ------------------------------------------------------------------

void hero::onStart() {
  if (engine::Object* fire = firebtn.get()) fire->setActive(false);  // shown at the first pickup
  attach();
  schedule(&hero::Startmove, delays::kHeroStartmove);
  posJumpBtn = restingHeight(jumpbtn);
  posBtnLeft = restingHeight(btnleft);
  posBtnRight = restingHeight(btnright);
  // The hat of the number in the hat file; a file that is absent or holds
  // no number counts as its default, hat 1. A number outside 1 to 11 shows
  // none and leaves the hats as the scene has them.
  wearHat(saveFilesOf(game()).readIntOr(files::kHat, defaults::kHat));
  placeByMap();
  // The hero hangs still through the freeze, so its guns and the hat it
  // wears are put in place once here; the facing step carries them after.
  carry(whenlook);
}

// Per frame -----------------------------------------------------------------

void hero::onFrame() {
  const float dt = game().frameTime();
  if (starMan) tint();
  if (canmove && starMan) zoom(kZoomStar, kZoomRate, dt);
  if (canmove && !starMan) zoom(kZoomNormal, kZoomRate, dt);
  if (death) zoom(kZoomDead, kZoomDeadRate, dt);
  if (canmove) animate();
  Flip();
}

// Runs with a direction held on the ground, stands otherwise; with both
// directions held in the air the last value stays.
void hero::animate() {
  bool right = buttonHeld(btnright, posBtnRight);
  bool left = buttonHeld(btnleft, posBtnLeft);
  if (!right || !left) fighter::setAnim(anim, anim::kStand);
  if ((right && gr) || (left && gr)) fighter::setAnim(anim, anim::kRun);
}

void hero::Flip() {
  if (!canmove) return;
  if (!whenlook) {
    carry(false);
    object().setRotation({0, 0, 0});
  }
  if (canmove && whenlook) {
    carry(true);
    object().setRotation({0, 180, 0});
  }
}

// The guns and hats are objects of their own (the rules say so), so they
// also take the hero's mirroring to face the same way.

void hero::zoom(float target, float rate, float dt) {
  engine::Object* camObject = Cam.get();
  auto* camera = camObject ? camObject->get<engine::Camera>() : nullptr;
  if (camera) camera->viewSize = engine::blendTowards(camera->viewSize, target, rate, dt);
}

// Physics step --------------------------------------------------------------

// `gr` is still the previous step's probe when the jump rules read it; the
// world moves after this step.
void hero::onPhysicsStep() {
  const bool jumpHeld = buttonHeld(jumpbtn, posJumpBtn);
  if (jumpHeld && !gr && canmove && doublejump >= 1 && doublejump <= kMaxRejumpCount) {
    ++doublejump;
    jump();
  }
  if (jumpHeld && gr && canmove) {
    jump();
    schedule(&hero::restartjump, delays::kHeroRestartJump);
    zoom(kZoomJump, kZoomRate, game().stepTime());
    ++doublejump;
  }
  probeGround();
  if (gr) doublejump = 0;
  if (!canmove) return;
  if (buttonHeld(btnright, posBtnRight)) {
    whenlook = true;
    run = kRunSpeed;
  } else if (buttonHeld(btnleft, posBtnLeft)) {
    whenlook = false;
    run = -kRunSpeed;
  } else {
    run = 0;
  }
  if (rb) rb->setVelocity({run, rb->velocity().y});
}

void hero::restartjump() { doublejump = 0; }

}  // namespace zubly
