#include "fighters/hero.h"

#include "fighters/fighter_steps.h"
#include "fighters/held_button.h"
#include "fighters/hero_spawn.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "state/save_access.h"
#include "state/vocabulary.h"

namespace zubly {

// Start-up ------------------------------------------------------------------

void hero::onStart() {
  if (engine::Object* fire = firebtn.get()) fire->setActive(false);  // shown at the first pickup
  anim = object().get<engine::Animator>();
  rb = object().get<engine::Body>();
  audio = object().get<engine::AudioSource>();
  sprite = object().get<engine::Sprite>();
  if (rb) rb->setKinematic(true);
  schedule(&hero::Startmove, delays::kHeroStartmove);
  posJumpBtn = restingHeight(jumpbtn);
  posBtnLeft = restingHeight(btnleft);
  posBtnRight = restingHeight(btnright);
  wearHat();
  placeByMap();
  // The hero hangs still through the freeze, so its guns and the hat it
  // wears are put in place once here; the facing step carries them after.
  carry(whenlook);
}

// Shows the hat of the number in the hat file; a file that is absent or holds
// no number counts as its default, hat 1. A number outside 1 to 11 shows none
// and leaves the hats as the scene has them.
void hero::wearHat() {
  coin = saveFilesOf(game()).readIntOr(files::kHat, defaults::kHat);
  if (coin < 1 || coin > loadout::kHatCount) return;
  if (engine::Object* hat = loadout::hatsOf(*this)[coin - 1]->get()) hat->setActive(true);
}

void hero::placeByMap() {
  std::optional<SpawnArea> area = heroSpawnArea(lvl);
  if (!area) return;  // stays where the scene put it
  float x = game().random().range(area->xFrom, area->xTo);
  object().setPosition({x, area->y, kFighterDepth});
}

void hero::Startmove() {
  if (rb) rb->setKinematic(false);
  canmove = true;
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

// The guns and hats are objects of their own, so they also take the hero's
// mirroring to face the same way.
void hero::carry(bool right) {
  fighter::carryLoadout(loadout::gunsOf(*this), loadout::hatsOf(*this), object().position(), right, true);
}

void hero::tint() {
  color = fighter::randomTint(game().random(), kTintMin, kTintMax);
  fighter::setColor(sprite, color);
}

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
  const engine::Object* feet = groundCheck.get();
  gr = feet &&
       game().physics().overlapCircleNear(rb ? rb->box2d() : nullptr, feet->position().xy(), kProbeRadius, WhatIsGR);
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

void hero::jump() { fighter::knockUp(rb, kJumpImpulse); }

void hero::restartjump() { doublejump = 0; }


}  // namespace zubly
