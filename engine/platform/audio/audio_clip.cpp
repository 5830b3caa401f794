/*
 * Holds a clip's samples, or makes them under a lock when first needed; once they are made, later
 * calls see the done flag and skip the lock.
 */
#include "platform/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name(std::move(name)), frames_(samples.size() / kChannels), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, size_t frames, Render render)
    : name(std::move(name)), frames_(frames), pending_(std::make_unique<Pending>()) {
  pending_->render = std::move(render);
}

AudioClip::AudioClip(AudioClip&&) noexcept = default;
AudioClip::~AudioClip() = default;

bool AudioClip::ready() const { return !pending_ || pending_->done.load(std::memory_order_acquire); }

bool AudioClip::prepare(const StopToken& stop) const {
  if (ready()) return true;
  std::lock_guard<std::mutex> hold(pending_->lock);
  // Another thread may have made them while this one waited; the lock already orders the memory,
  // so a relaxed load is enough.
  if (pending_->done.load(std::memory_order_relaxed)) return true;
  std::optional<std::vector<int16_t>> made = pending_->render(stop);
  if (!made) return false;
  // The length was promised up front (timing backends relied on it): hold
  // the samples to it.
  made->resize(frames_ * kChannels, 0);
  samples_ = std::move(*made);
  // Set only after samples_ is written: the release pairs with the acquire in ready(), so whoever
  // sees true also sees the whole samples.
  pending_->done.store(true, std::memory_order_release);
  return true;
}

const std::vector<int16_t>& AudioClip::samples() const {
  prepare();
  return samples_;
}

}  // namespace engine
