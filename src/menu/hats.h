#pragma once
// A hat button of the wardrobe: on release it shows its hat on the menu's
// picture of the hero, hiding the other ten, stores the choice in the hat
// file when that file exists, and clicks.
#include <cstdint>

#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"
#include "state/loadout.h"

namespace zubly {

class hats : public engine::Behaviour {
 public:
  int32_t hat = 0;  // the hat this button selects, 1 to 11
  // The menu's hat objects.
  loadout::HatRefs hats;  // hat1 ... hat11
  engine::ClipPtr click;

  void onCreate() override;
  void onPointerUp() override;

 private:
  engine::AudioSource* audio = nullptr;
};

}  // namespace zubly
