#pragma once
// A button that shows one object (usually a panel) and clicks on release.
#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class btnactive : public engine::Behaviour {
 public:
  engine::ObjectRef visible;  // shown on release
  engine::ClipPtr click;

  void onCreate() override;
  void onPointerUp() override;

 private:
  engine::AudioSource* source_ = nullptr;
};

}  // namespace zubly
