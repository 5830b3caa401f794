#pragma once
// The four guns that shoot share one layout: while the fire button is held
// and the gun is ready, fire to the side the hero faces (read from the gun's
// own depth), then wait out the fire interval. Each gun is a small subclass
// that gives its loadout row (timings and offsets of its shot) and its clip.
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_template.h"
#include "state/loadout.h"
#include "weapons/fire_button.h"

namespace engine {
class AudioSource;
}

namespace zubly {

class ShootingGun : public engine::Behaviour {
 public:
  // The facing step puts the guns at this depth when facing right.
  static constexpr float kFacingRightDepth = loadout::kGunDepthRight;

  engine::ObjectTemplate bulletLeft, bulletRight;
  engine::ObjectTemplate fireBall;   // muzzle flash (gun 4: the left one)
  engine::ObjectTemplate fireBall2;  // gun 4's right flash
  engine::ObjectRef firebtn;
  engine::ObjectRef reloadgun;
  bool canfire = true;

  void onStart() override;
  void onFrame() override;
  void gunfireleft() { shoot(false); }
  void gunfireright() { shoot(true); }
  void respawnBullet() { canfire = true; }
  void reloadguns();

 protected:
  explicit ShootingGun(const loadout::Gun& gun) : gun_(gun), def_(gun.heroShot) {}
  // The clip of this shot (gun 5 draws one of two).
  virtual engine::ClipPtr shotClip() = 0;

 private:
  void shoot(bool right);
  void playShotSound();

  const loadout::Gun& gun_;
  const loadout::HeroShot& def_;
  engine::AudioSource* audio = nullptr;
  FireButtonReader fire_;
};

}  // namespace zubly
