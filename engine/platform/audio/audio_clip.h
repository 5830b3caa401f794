#pragma once
// A sound held in memory as 16-bit signed stereo PCM at 44.1 kHz. Its
// samples may be at hand from the start, or made on first use (the game's
// sounds are synthesised): the length is known either way, so a backend
// that only times sounds never has them made, and a worker can make them
// ahead of use (ClipPrerenderer) while whoever asks first waits for them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ahead/stop_token.h"

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  // Makes the samples (interleaved left, right); nothing when `stop` was
  // requested before it finished.
  using Render = std::function<std::optional<std::vector<int16_t>>(const StopToken& stop)>;

  AudioClip(std::string name, std::vector<int16_t> samples);
  // Samples made by `render` when first needed; it must make `frames` frames.
  AudioClip(std::string name, size_t frames, Render render);
  AudioClip(AudioClip&&) noexcept;
  ~AudioClip();

  std::string name;

  size_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / kSampleRate; }
  // The samples, made first if they are not yet (from any thread, once).
  const std::vector<int16_t>& samples() const;
  bool ready() const;
  // Makes the samples now unless they are made already; false when `stop`
  // was requested first (they are then made on the next use).
  bool prepare(const StopToken& stop = {}) const;

 private:
  struct Pending {
    std::mutex lock;
    Render render;
    std::atomic<bool> done{false};
  };
  size_t frames_ = 0;
  mutable std::vector<int16_t> samples_;
  std::unique_ptr<Pending> pending_;  // null when the samples were given
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
