#pragma once
// A button that switches the menu between views on release: shows one
// panel, hides two others, shows or hides the hero's figure, and clicks.
// HideAdPanel(), called by a control of the scene, shows a rewarded video
// whose reward hides the hat-advertisement panels.
#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class browser : public engine::Behaviour {
 public:
  engine::ObjectRef visible;      // shown
  engine::ObjectRef notvisible;   // hidden
  engine::ObjectRef notvisible2;  // hidden
  engine::ObjectRef hero;         // shown if ishero, hidden otherwise
  bool ishero = false;
  engine::ClipPtr click;

  void onCreate() override;
  void onPointerUp() override;
  // Reason "game", then the service's rewarded video.
  void HideAdPanel();

 private:
  engine::AudioSource* source_ = nullptr;
};

}  // namespace zubly
