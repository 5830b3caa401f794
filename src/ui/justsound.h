#pragma once
// A button whose only job is its click on release.
#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class justsound : public engine::Behaviour {
 public:
  engine::ClipPtr click;

  void onCreate() override;
  void onPointerUp() override;

 private:
  engine::AudioSource* source_ = nullptr;
};

}  // namespace zubly
