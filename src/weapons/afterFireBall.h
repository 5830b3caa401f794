#pragma once
// A blast fragment with its own burst sound: before its first frame it picks
// one of five sounds, leaps up by a random impulse and sideways at a random
// speed; physics does the rest.
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"

namespace engine {
class AudioSource;
class Body;
}  // namespace engine

namespace zubly {

// The random throw shared by both fragment kinds: horizontal speed −4 to 4
// (units/s) and an upward impulse of 12 to 22 (N·s).
struct FragmentThrow {
  static constexpr float kSpeedMin = -4, kSpeedMax = 4;
  static constexpr float kImpulseMin = 12, kImpulseMax = 22;
  static void apply(engine::Object& fragment, float& rndX, float& rndY);
};

class afterFireBall : public engine::Behaviour {
 public:
  engine::ClipPtr boom1, boom2, boom3, boom4, boom5;

  void onStart() override;
  float speedX() const { return rndX; }
  float impulseY() const { return rndY; }
  int sound() const { return i; }

 private:
  engine::AudioSource* audio = nullptr;
  engine::Body* rb = nullptr;
  float rndX = 0, rndY = 0;
  int32_t i = 0;
};

}  // namespace zubly
