#pragma once
// A request to stop, shared between the one who asks (StopSource) and the
// work that looks (StopToken), from any thread. The engine's own, since not
// every standard library the game is built with has std::stop_token.
#include <atomic>
#include <memory>

namespace engine {

class StopToken {
 public:
  // A token no one can stop.
  StopToken() = default;
  bool stop_requested() const { return flag_ && flag_->load(std::memory_order_acquire); }

 private:
  friend class StopSource;
  explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<const std::atomic<bool>> flag_;
};

class StopSource {
 public:
  StopSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  StopToken token() const { return StopToken(flag_); }
  void request_stop() { flag_->store(true, std::memory_order_release); }
  bool stop_requested() const { return flag_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine
