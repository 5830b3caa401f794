#pragma once
// The hero's blade: turns 30° every physics step while the fire button is
// held, with a swing sound at the press and then at most every 0.3 s.
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "state/loadout.h"
#include "weapons/fire_button.h"

namespace engine {
class AudioSource;
}

namespace zubly {

class gun7 : public engine::Behaviour {
 public:
  static constexpr float kTurnPerStep = 30.0f;  // degrees about z
  // The facing step puts the guns at this depth when facing right.
  static constexpr float kFacingRightDepth = loadout::kGunDepthRight;

  engine::ObjectRef firebtn;
  bool canfire = true;
  engine::ClipPtr boom1;

  void onStart() override;
  void onPhysicsStep() override;
  void mah();
  void mah2() { i = true; }

 private:
  void turn();
  engine::AudioSource* audio = nullptr;
  FireButtonReader fire_;
  bool i = true;  // the swing sound may play
};

}  // namespace zubly
