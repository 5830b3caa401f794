#pragma once
// A big ball. The first time it touches water it plays `splash`, throws five
// `waterwool` copies and is removed 2 s later; later touches of water do
// nothing. A solid hit by a shot ("bullet", "bullet3", "bullet4", "bullet5")
// or a fighter plays `kick`.
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace engine {
class AudioSource;
}

namespace zubly {

class bigball : public engine::Behaviour {
 public:
  engine::ObjectTemplate waterwool;
  engine::ClipPtr splash, kick;

  static constexpr int kSplashCopies = 5;
  static constexpr double kDestDelay = 2.0;  // s from the first splash to the removal

  void onStart() override;
  void onContact(engine::Object& other) override;
  void dest();

  bool splashed() const { return !flash; }

 private:
  engine::AudioSource* audio = nullptr;
  bool flash = true;  // the splash may still happen
};

}  // namespace zubly
