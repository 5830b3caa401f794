#pragma once
// What the hero and the bots are alike: health and the damage table of their
// side, the hit flash with the hurt sound after it, stars, water and the
// splash, death, the freeze at the start, the ground probe, the invincible
// tint, the hat worn and carrying the guns and hats. `hero` and `bot` add
// only their input or steering and what follows their death.
#include <cstdint>
#include <span>

#include "fighters/fighter_damage.h"
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"
#include "state/loadout.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Object;
class Sprite;
}  // namespace engine

namespace zubly {

// The numbers that make a side: the design gives them per fighter.
struct FighterRules {
  int startLive = 0;                  // health points
  float jumpImpulse = 0;              // N·s along up
  std::span<const DamageRow> damage;  // what hurts, by tag
  double starSeconds = 0;             // of invincibility after a star
  int splashCopies = 0;               // water droplets of the splash
  bool mirrorCarried = false;         // guns and hats take the mirroring (they are not children)
};

class FighterCore : public engine::Behaviour {
 public:
  static constexpr float kRunSpeed = 3.2f;            // m/s, both sides
  static constexpr float kProbeRadius = 0.1f;         // m, ground probe around groundCheck
  static constexpr float kStarKnockImpulse = 30.0f;   // N·s along up
  static constexpr float kEnemyKnockImpulse = 24.0f;  // N·s along up
  static constexpr float kDeathKnockImpulse = 25.0f;  // N·s along up
  static constexpr float kFlash = 255.0f;             // over-bright white of a hit
  static constexpr float kTintMin = 0.3f, kTintMax = 1.0f;
  static constexpr float kSplashDrop = 0.2f;  // m below the fighter
  static constexpr float kSplashDepth = -2.3f;

  // Scene references and values --------------------------------------------
  int lvl = 0;                       // battle map 1 to 5: selects the spawn area
  bool canmove = false;              // controls or steering, motion and facing are live
  loadout::GunRefs guns;             // gun1, gun3, gun4, gun5, gun7, hidden until picked up
  loadout::HatRefs hats;             // hat1 ... hat11, one of them worn
  engine::ObjectTemplate waterwool;  // one particle of the water splash
  engine::ClipPtr damage, splash, dead, starsound, endstarsound;
  engine::ObjectRef groundCheck;  // marker at the feet
  bool gr = false;                // grounded, from the last ground probe
  uint32_t WhatIsGR = 0;          // layer mask of what counts as ground

  // Steps, some of them scheduled by name ------------------------------------
  void jump();
  void Startmove();
  void colornorm();
  void kick();
  void starStop();
  void fuckdead();
  void waterflash();

  // Read-only views of the working state ------------------------------------
  int health() const { return live; }
  int hatNumber() const { return coin; }
  bool isDead() const { return death; }
  bool isInvincible() const { return starMan; }
  float runSpeed() const { return run; }
  engine::Color lastTint() const { return color; }

 protected:
  explicit FighterCore(const FighterRules& rules) : rules_(rules), live(rules.startLive) {}

  // What follows for one side: a killing hit (before the death routine), the
  // death routine (after the knock-up), the splash (before it shows).
  virtual void killed() {}
  virtual void died() {}
  virtual void splashed() {}

  // Finds the fighter's components and holds the body still for the freeze.
  void attach();
  // Shows hat `number` (1 to the hat count); any other number shows none.
  void wearHat(int number);
  // A random place in the map's spawn area; elsewhere where the scene put it.
  void placeByMap();
  void probeGround();
  void tint();
  // Puts every gun and hat at its place beside the fighter for the facing.
  void carry(bool right);
  // Solid and trigger contacts: a star, water, a hit by the damage table, a
  // killing hit. A trigger's killing hit returns true: nothing else follows.
  void touchStar(engine::Object& star);
  void touchWater();
  void takeHitBy(const std::string& tag, ContactKind kind);
  void solidKill();
  bool triggerKill();
  void hitFlash();
  // Reports to the battle camera, which counts the fighters 0.2 s later,
  // by when this object is gone.
  void reportAndLeave();

  const FighterRules& rules_;
  engine::Animator* anim = nullptr;
  engine::Body* rb = nullptr;
  engine::AudioSource* audio = nullptr;
  engine::Sprite* sprite = nullptr;  // its colour is the fighter's material colour
  int32_t live;
  int32_t coin = 0;  // number of the worn hat (no coins)
  bool death = false;
  bool starMan = false;  // invincible after a star
  bool flash = true;     // the water splash may still be shown
  float run = 0;         // m/s
  engine::Color color;   // last invincibility tint
};

}  // namespace zubly
