#pragma once
// The bot's blade: while shown, an idle blade starts spinning with a 1-in-29
// chance per physics step, turns 30° a step, plays its sound at once and then
// every 0.3 s, and stops 0.5 to 3 s after the spin began.
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"

namespace engine {
class AudioSource;
}

namespace zubly {

class botgun7 : public engine::Behaviour {
 public:
  static constexpr float kTurnPerStep = 30.0f;  // degrees about z
  engine::ClipPtr boom1;

  void onStart() override;
  void onPhysicsStep() override;
  void mah();
  void mah2() { i = true; }
  void stopfire();
  bool spinning() const { return canfire; }

 private:
  engine::AudioSource* audio = nullptr;
  bool canfire = false;
  bool Inv = true;
  bool i = true;
};

}  // namespace zubly
