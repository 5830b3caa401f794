#pragma once
// The button that opens the lucky spin: on release it shows the spin panel,
// clicks and asks the ad service for a banner, which stays until the wheel
// stops or the panel is closed.
#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class fortAd : public engine::Behaviour {
 public:
  engine::ObjectRef visible;  // the spin panel
  engine::ClipPtr click;

  void onCreate() override;
  void onPointerUp() override { ShowSpinPanel(); }
  void ShowSpinPanel();

 private:
  engine::AudioSource* audio = nullptr;
};

}  // namespace zubly
