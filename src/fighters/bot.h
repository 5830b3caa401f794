#pragma once
// A computer-steered fighter. It waits 1.2 to 1.5 s, then runs to the nearer
// of the map's two portals until it picks up a gun, then chases the hero,
// keeping a horizontal gap that it re-draws at random. Per-frame chances make
// it jump, hop towards a hero above, fire the gun it carries, give up
// seeking or go back to a portal. It takes damage by the tag of what touches
// it, turns invincible after a star, and dies below 0 life points or in
// water: its marker shows, it reports to the battle camera and removes itself.
// What it shares with the hero is the fighter core's.
#include <array>
#include <cstdint>

#include "fighters/fighter_core.h"
#include "platform/audio/audio_clip.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"

namespace zubly {

struct BotShot;

class bot : public FighterCore {
 public:
  static constexpr int kStartLive = 217;        // life points
  static constexpr float kJumpImpulse = 55.0f;  // N·s along up
  static constexpr float kHopImpulse = 48.0f;   // N·s along up, towards a hero above
  static constexpr float kBumpImpulse = 30.0f;  // N·s: another bot
  static constexpr float kPortalReach = 0.2f;   // m: stands when this close to the portal's x
  static constexpr float kTurnGap = 0.8f;       // m: turns to a hero further away than this
  static constexpr float kRetreatReach = 1.5f;  // m: close-quarters retreat
  static constexpr float kHeightGap = 3.3f;     // m: hero far below / far above
  static constexpr float kJumpPointGap = 3.0f;  // m: gap after a jump point
  static constexpr float kBladeGap = 2.2f;      // m: gap on taking the blade
  static constexpr int kSplashCopies = 6;

  bot();

  // Scene references and values --------------------------------------------
  bool canfire = true;  // a shot may be fired (false while reloading)
  engine::ObjectRef hero;
  engine::ObjectRef portal, portal2;
  engine::ObjectRef plusone;  // marker shown after death
  // Per gun, in the loadout's order: what it spawns and its clips (the
  // second for a gun whose shots draw one of two).
  std::array<loadout::ShotTemplates, loadout::kGunCount> shots;
  std::array<engine::ClipPtr, loadout::kGunCount> shotClips, shotClips2;

  // Engine hooks -------------------------------------------------------------
  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onContact(engine::Object& other) override;
  void onTriggerEnter(engine::Object& other) override;

  // Own operations ---------------------------------------------------------
  void Flip();
  void needbacktoportal();
  void reverseneedbacktoportal();

  // Read-only views of the working state ------------------------------------
  bool chasing() const { return havegun; }
  bool facingRight() const { return flipbot; }
  bool seeksSecondPortal() const { return needportal; }
  int gunNumber() const { return gun; }
  int jumpRange() const { return randomjump; }
  float gap() const { return distance; }

 private:
  // Steering, one step of the frame each.
  void redrawGap();
  void randomJump();
  void fireTests();
  void seekPortal();
  void chaseHero();
  void hopTowards(float heroY);
  void runTowards(bool right);
  void stand();
  void choosePortal(bool farther);
  // Firing.
  void fire(const BotShot& shot);
  void respawnBullet();
  // Hits and death.
  void killed() override;
  void splashed() override;
  void pickUp(engine::Object& pickup);
  void bumpedByBot();
  void plusik();
  void plusikoff();

  bool havegun = false;        // false: seeking a portal; true: chasing the hero
  int32_t randomjump = 0;      // exclusive upper end of the random-jump draw
  float distance = 0;          // m, horizontal gap kept from the hero
  bool flipbot = false;        // facing right
  int32_t gun = 0;             // 0 none, else 1, 3, 4, 5 or 7
  bool needportal = false;     // seek portal2 instead of portal
  float dist1 = 0, dist2 = 0;  // m, to portal and portal2 at the latest choice
  int32_t igun5 = 0;           // latest sound pick of gun 5
};

}  // namespace zubly
