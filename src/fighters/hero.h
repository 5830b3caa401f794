#pragma once
// The hero Zubly, steered with four on-screen buttons: a 1.5 s freeze at the
// start, running, a ground jump with a short window of re-jumps while the
// button stays held, facing (carrying the guns and hats along), the battle
// camera's zoom, damage by the tag of what touches it, stars, water, gun
// pickups, and death with a report to the battle camera. What it shares
// with the bots is the fighter core's.
#include "fighters/fighter_core.h"
#include "platform/object_ref.h"

namespace zubly {

class hero : public FighterCore {
 public:
  static constexpr int kStartLive = 180;        // health points
  static constexpr float kJumpImpulse = 38.0f;  // N·s along up
  static constexpr int kMaxRejumpCount = 4;     // re-jumps while the counter is 1 to 4
  static constexpr float kZoomNormal = 3.5f;    // view half-heights, world units
  static constexpr float kZoomStar = 4.7f;
  static constexpr float kZoomJump = 4.5f;
  static constexpr float kZoomDead = 3.0f;
  static constexpr float kZoomRate = 3.5f;      // 1/s
  static constexpr float kZoomDeadRate = 2.5f;  // 1/s
  static constexpr int kSplashCopies = 5;

  hero();

  // Scene references --------------------------------------------------------
  engine::ObjectRef firebtn, jumpbtn, btnleft, btnright;
  engine::ObjectRef Cam;  // the object whose engine::Camera view size the hero drives

  // Engine hooks -------------------------------------------------------------
  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onContact(engine::Object& other) override;
  void onTriggerEnter(engine::Object& other) override;

  // Steps, some of them scheduled by name ------------------------------------
  void restartjump();
  void RespawnHero();
  void Flip();

  // Read-only views of the working state ------------------------------------
  int jumpCounter() const { return doublejump; }
  bool facingRight() const { return whenlook; }

 private:
  void died() override;
  void animate();
  void zoom(float target, float rate, float dt);

  int doublejump = 0;
  float posJumpBtn = 0, posBtnLeft = 0, posBtnRight = 0;
  bool whenlook = false;  // facing right
};

}  // namespace zubly
