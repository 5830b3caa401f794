#pragma once
// The lucky spin's play button: on release the stop button takes its place,
// the instruction tells how to win, and the spin flag goes up, so the wheel
// turns from the next frame.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class playfort : public engine::Behaviour {
 public:
  engine::ObjectRef btnplay, btnstop;
  engine::ObjectRef flag;   // the spin flag: shown while the wheel turns
  engine::ObjectRef text1;  // the instruction label
  engine::ClipPtr click;

  // The instruction once the wheel turns, by language.
  static constexpr const char* kEnglish = "Stop spinning and take the coins";
  static constexpr const char* kRussian = "Остановите вращение и забери свой приз";

  void onCreate() override;
  void onPointerUp() override;

 private:
  std::string pipka;  // the language code read last
  engine::AudioSource* audio = nullptr;
};

}  // namespace zubly
