#pragma once
// Where sounds go: a device (SDL2_mixer) or nowhere (headless). Voices are
// handles for one playing clip; the backend keeps play / pause / resume /
// is-playing semantics the same whether or not a device exists.
#include <cstdint>
#include <map>

#include "platform/audio/audio_clip.h"

namespace engine {

using VoiceId = uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip on a new voice, replacing `previous` if it still plays.
  virtual VoiceId play(const ClipPtr& clip, bool loop, VoiceId previous) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  // True while the voice plays and is not paused.
  virtual bool isPlaying(VoiceId voice) const = 0;
  // The whole game paused or resumed (window focus, app in background).
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  // Silences every voice, or lets them be heard again; voices go on playing
  // (and report so) while muted, so nothing restarts when the sound returns.
  virtual void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // Advances time by one logic frame (the silent backend counts it).
  virtual void update(double /*seconds*/) {}
  // Whether the backend reads clips' samples (a device) or only their
  // lengths (silence): clips need synthesising only for the first kind.
  virtual bool playsSamples() const { return false; }

 private:
  bool muted_ = false;
};

// No device: voices end after their clip's length in game time.
class SilentAudio : public AudioBackend {
 public:
  VoiceId play(const ClipPtr& clip, bool loop, VoiceId previous) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  bool isPlaying(VoiceId voice) const override;
  void pauseAll() override { allPaused_ = true; }
  void resumeAll() override { allPaused_ = false; }
  void update(double seconds) override;

 private:
  struct Voice {
    double left;  // seconds of the clip still to play
    bool loop;
    bool paused = false;
  };
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  bool allPaused_ = false;
};

}  // namespace engine
