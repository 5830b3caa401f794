#pragma once
// Sound on a real (or SDL's dummy) audio device through SDL2_mixer. Each
// voice is one mixer channel playing one clip; the clip's samples are handed
// to the mixer without copying and kept alive here while a channel uses them.
// The device is global to the process: have one SdlMixerAudio at a time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

struct SdlMixerOptions {
  int channels = 32;       // mixer channels allocated at start
  int maxChannels = 64;    // more are added when all are busy, up to this many
  int chunkFrames = 1024;  // device buffer in frames (latency vs. underruns)
  // The same on SDL's dummy driver, where nothing is heard. SDL's dummy
  // device sleeps a buffer's length in whole milliseconds for each buffer,
  // and on closing waits out the buffer under way and then two more. 89
  // frames (2.02 ms at 44.1 kHz) sleep 2 ms each, so playback keeps within
  // 1 % of real time, and closing waits at most about 6 ms.
  int dummyChunkFrames = 89;
};

class SdlMixerAudio : public AudioBackend {
 public:
  // Opens the device at 44.1 kHz, 16-bit stereo. Without a usable sound card
  // it falls back to SDL's dummy driver (sound goes nowhere but timing and
  // voices behave the same). Null, with `error` set, if even that fails.
  static std::unique_ptr<SdlMixerAudio> open(const SdlMixerOptions& options = {}, std::string* error = nullptr);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  VoiceId play(const ClipPtr& clip, bool loop, VoiceId previous) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void pauseAll() override;
  void resumeAll() override;
  void setMuted(bool muted) override;
  // Forgets finished voices and frees chunks no longer used by anyone.
  void update(double seconds) override;
  bool playsSamples() const override { return true; }

  // The audio driver in use ("dummy" after the fallback).
  const std::string& driver() const { return driver_; }

 private:
  struct Chunk {
    ClipPtr clip;                    // keeps the samples alive
    std::vector<uint8_t> converted;  // device-format copy when the device differs
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel;
    bool paused = false;
  };

  explicit SdlMixerAudio(const SdlMixerOptions& options);
  Mix_Chunk* chunkFor(const ClipPtr& clip);
  int startChannel(Mix_Chunk* chunk, bool loop);
  // The voice's channel if the voice still owns it, else -1.
  int channelOf(VoiceId voice) const;
  void freeChunk(Chunk& chunk);

  SdlMixerOptions options_;
  std::string driver_;
  int deviceRate_ = 0, deviceChannels_ = 0;
  uint16_t deviceFormat_ = 0;
  std::map<const AudioClip*, Chunk> chunks_;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;   // per channel: the voice playing there
  std::vector<uint64_t> channelStart_;  // per channel: order of the last start
  uint64_t starts_ = 0;
  VoiceId next_ = 1;
  bool allPaused_ = false;
};

// The device when it opens, else the silent backend (the reason is logged to
// `error` when given).
std::unique_ptr<AudioBackend> openDeviceAudio(std::string* error = nullptr);

}  // namespace engine
