#pragma once
// The hero Zubly, steered with four on-screen buttons: a 1.5 s freeze at the
// start, running, a ground jump with a short window of re-jumps while the
// button stays held, facing (carrying the guns and hats along), the battle
// camera's zoom, damage by the tag of what touches it, stars, water, gun
// pickups, and death with a report to the battle camera.
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Sprite;
}  // namespace engine

namespace zubly {

struct HeroHit;

class hero : public engine::Behaviour {
 public:
  static constexpr int kStartLive = 180;        // health points
  static constexpr float kRunSpeed = 3.2f;      // m/s
  static constexpr float kJumpImpulse = 38.0f;  // N·s along up
  static constexpr int kMaxRejumpCount = 4;     // re-jumps while the counter is 1 to 4
  static constexpr float kProbeRadius = 0.1f;   // m, ground probe around groundCheck
  static constexpr float kZoomNormal = 3.5f;    // view half-heights, world units
  static constexpr float kZoomStar = 4.7f;
  static constexpr float kZoomJump = 4.5f;
  static constexpr float kZoomDead = 3.0f;
  static constexpr float kZoomRate = 3.5f;      // 1/s
  static constexpr float kZoomDeadRate = 2.5f;  // 1/s
  static constexpr float kFlash = 255.0f;       // over-bright white of a hit
  static constexpr float kTintMin = 0.3f, kTintMax = 1.0f;
  static constexpr int kSplashCopies = 5;
  static constexpr float kSplashDrop = 0.2f;  // m below the hero
  static constexpr float kSplashDepth = -2.3f;

  // Scene references and values --------------------------------------------
  bool canmove = false;  // controls and facing are live
  int lvl = 0;           // battle map 1 to 5: selects the spawn area
  engine::ObjectRef firebtn, jumpbtn, btnleft, btnright;
  engine::ObjectRef Cam;  // the object whose engine::Camera view size the hero drives
  engine::ObjectRef gun1, gun3, gun4, gun5, gun7;
  engine::ObjectRef hat1, hat2, hat3, hat4, hat5, hat6, hat7, hat8, hat9, hat10, hat11;
  engine::ObjectTemplate waterwool;  // one particle of the water splash
  engine::ClipPtr damage, splash, dead, starsound, endstarsound;
  engine::ObjectRef groundCheck;  // marker under the feet
  bool gr = false;                // grounded, from the last ground probe
  uint32_t WhatIsGR = 0;          // layer mask of what counts as ground

  // Engine hooks -------------------------------------------------------------
  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onContact(engine::Object& other) override;
  void onTriggerEnter(engine::Object& other) override;

  // Steps, some of them scheduled by name ------------------------------------
  void jump();
  void Startmove();
  void restartjump();
  void colornorm();
  void kick();
  void starStop();
  void fuckdead();
  void waterflash();
  void RespawnHero();
  void Flip();

  // Read-only views of the working state ------------------------------------
  int health() const { return live; }
  int hatNumber() const { return coin; }
  int jumpCounter() const { return doublejump; }
  bool isDead() const { return death; }
  bool isInvincible() const { return starMan; }
  bool facingRight() const { return whenlook; }
  float runSpeed() const { return run; }
  engine::Color lastTint() const { return color; }

 private:
  void wearHat();
  void placeByMap();
  void animate();
  void carry(bool right);
  void takeHit(const HeroHit& hit);
  void hitFlash();
  void tint();
  void zoom(float target, float rate, float dt);

  engine::Animator* anim = nullptr;
  engine::Body* rb = nullptr;
  engine::AudioSource* audio = nullptr;
  engine::Sprite* sprite = nullptr;  // its colour is the hero's material colour
  int live = kStartLive;
  int coin = 0;  // number of the worn hat (no coins)
  int doublejump = 0;
  bool death = false;
  float run = 0;  // m/s
  float posJumpBtn = 0, posBtnLeft = 0, posBtnRight = 0;
  bool whenlook = false;  // facing right
  bool starMan = false;   // invincible after a star
  bool flash = true;      // the water splash may still be shown
  engine::Color color;    // last invincibility tint
};

}  // namespace zubly
