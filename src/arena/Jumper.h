#pragma once
// A floating toy (the rubber duck). The first time it touches water it
// splashes (four `waterwool` copies, no sound) and is removed 0.1 s later;
// later touches of water do nothing. A solid hit by "bullet" or "bullet3"
// plays `kick`. The first object tagged "active" that enters its trigger
// (the duck's reach; on the maps, a swim ring) is collected: removed, with
// clip `kolo`; later ones are ignored.
#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/object_template.h"

namespace engine {
class AudioSource;
}

namespace zubly {

class Jumper : public engine::Behaviour {
 public:
  engine::ObjectTemplate waterwool;
  engine::ClipPtr kolo, kick;

  static constexpr int kSplashCopies = 4;
  static constexpr double kDestDelay = 0.1;  // s from the first splash to the removal

  void onStart() override;
  void onContact(engine::Object& other) override;
  void onTriggerEnter(engine::Object& other) override;
  void dest();

  bool collected() const { return check; }
  bool splashed() const { return !flash; }

 private:
  bool check = false;  // an "active" object has been collected
  bool flash = true;   // the splash may still happen
  engine::AudioSource* audio = nullptr;
};

}  // namespace zubly
