#pragma once
// The lucky spin's stop button. On release it hides itself and, 0.5 s later
// (the wheel turning on meanwhile), stops the wheel: the spin flag goes
// down, the pointer appears over the wheel, where its trigger meets the
// sector under it, and a click plays; 1.1 s after that the result panel is
// shown. A stop that falls while the last result is still to be shown
// (`pizda` false) changes nothing. Every stop puts the banner away.
#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class stopfort : public engine::Behaviour {
 public:
  engine::ClipPtr click;
  engine::ObjectRef flag;     // the spin flag
  engine::ObjectRef arrow;    // the pointer
  engine::ObjectRef success;  // the result panel
  engine::ObjectRef thisbtn;  // this button

  static constexpr double kStopDelay = 0.5;    // s from the release to the stop
  static constexpr double kResultDelay = 1.1;  // s from the stop to the result

  void onCreate() override;
  void onPointerUp() override;
  // Scheduled kStopDelay after the release: the stop takes effect.
  void after3second();
  // Scheduled kResultDelay after the stop took effect.
  void show();

  bool mayStop() const { return pizda; }

 private:
  bool pizda = true;  // a stop may take effect
  engine::AudioSource* audio = nullptr;
};

}  // namespace zubly
