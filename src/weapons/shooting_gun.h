#pragma once
// The four guns that shoot share one layout: while the fire button is held
// and the gun is ready, fire to the side the hero faces (read from the gun's
// own depth), then wait out the fire interval. Each gun is a small subclass
// that gives its table of timings and offsets and its clip.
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

// One gun's shot, with offsets from the gun's position for a left shot
// (a right shot mirrors x). Times in seconds, positions in world units.
struct ShotDef {
  double fireInterval = 0.55;  // until respawnBullet
  double reloadShown = 0.45;   // reload indicator shown for
  bool soundBeforeCreating = true;
  bool hasFlash = false;
  bool secondFlashToTheRight = false;  // gun 4 has a flash for each side
  engine::Vec3 flashOffset{-0.5f, 0.07f, 0};
  float flashDepth = -1.45f;
  double flashLife = 0.07;
  engine::Vec3 shotOffset{-1.0f, 0.07f, 0};
  float shotDepth = -1.2f;
  double shotLife = 0;  // 0: the projectile ends itself
};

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
  explicit ShootingGun(ShotDef def) : def_(def) {}
  // The clip of this shot (gun 5 draws one of two).
  virtual engine::ClipPtr shotClip() = 0;

 private:
  void shoot(bool right);
  void playShotSound();

  ShotDef def_;
  engine::AudioSource* audio = nullptr;
  FireButtonReader fire_;
};

}  // namespace zubly
