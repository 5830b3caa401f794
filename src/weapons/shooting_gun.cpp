/*
 * Fires while the button is held and the gun is ready. onFrame() picks the side, blocks further
 * shots and schedules respawnBullet() to lift the block; shoot() then spawns flash and shot from
 * the loadout row. The reloadgun object shows from the shot until reloadguns() hides it.
 */
#include "weapons/shooting_gun.h"

#include "platform/audio/audio_source.h"
#include "platform/game.h"

namespace zubly {

void ShootingGun::onStart() {
  audio = object().get<engine::AudioSource>();
  // The button must be at rest now, because this height is what later counts as not held.
  fire_.record(firebtn);
}

void ShootingGun::onFrame() {
  if (!fire_.held(firebtn) || !canfire) return;
  // The exact comparison holds only while the depth is set from this same constant.
  bool right = object().position().z == kFacingRightDepth;
  canfire = false;
  schedule(&ShootingGun::respawnBullet, def_.fireInterval);
  right ? gunfireright() : gunfireleft();
}

void ShootingGun::playShotSound() {
  if (!audio) return;
  audio->clip = shotClip();
  audio->play();
}

void ShootingGun::shoot(bool right) {
  engine::Vec3 p = object().position();
  float side = right ? -1.0f : 1.0f;  // offsets are given for a left shot
  // An offset.x of 0.5 lands at p.x + 0.5 for a left shot and at p.x - 0.5 for a right one.
  auto at = [&](engine::Vec3 offset, float depth) {
    return engine::Vec3{p.x + offset.x * side, p.y + offset.y, depth};
  };
  if (def_.soundBeforeCreating) playShotSound();
  if (def_.hasFlash) {
    const engine::ObjectTemplate& flash = right && gun_.secondFlashToTheRight ? fireBall2 : fireBall;
    engine::Object& f = game().instantiate(flash, at(def_.flashOffset, def_.flashDepth));
    game().destroy(f, def_.flashLife);
  }
  engine::Object& shot = game().instantiate(right ? bulletRight : bulletLeft, at(def_.shotOffset, def_.shotDepth));
  // With a life of 0 nothing is scheduled here, so the shot has to remove itself.
  if (def_.shotLife > 0) game().destroy(shot, def_.shotLife);
  if (!def_.soundBeforeCreating) playShotSound();
  if (engine::Object* r = reloadgun.get()) r->setActive(true);
  schedule(&ShootingGun::reloadguns, def_.reloadShown);
}

void ShootingGun::reloadguns() {
  if (engine::Object* r = reloadgun.get()) r->setActive(false);
}

}  // namespace zubly
