#pragma once
// A component that plays one clip at a time on its object.
#include "platform/audio/audio_backend.h"
#include "platform/component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  ClipPtr clip;
  bool loop = false;

  void play();
  void pause();
  // Continues a paused clip from where it stopped.
  void resume();
  bool isPlaying() const;
  void onDetach() override;

 private:
  VoiceId voice_ = 0;
};

}  // namespace engine
