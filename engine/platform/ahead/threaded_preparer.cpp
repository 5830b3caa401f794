// Each piece of work on a worker thread of its own, which runs its steps
// back to back until the last one or a stop.
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/ahead/preparer.h"

namespace engine {

namespace {

class ThreadedJob : public AheadJob {
 public:
  explicit ThreadedJob(std::shared_ptr<AheadWork> work)
      : worker_([this, work = std::move(work), stop = stop_.token()] {
          try {
            while (!stop.stop_requested() && work->step(stop)) {
            }
          } catch (...) {
            // Work that throws ends there; its owner finds it incomplete.
          }
          done_.store(true, std::memory_order_release);
        }) {}
  ~ThreadedJob() override {
    stop_.request_stop();
    finish();
  }

  bool done() const override { return done_.load(std::memory_order_acquire); }
  void finish() override {
    std::lock_guard<std::mutex> hold(joining_);
    if (worker_.joinable()) worker_.join();
  }

 private:
  StopSource stop_;
  std::atomic<bool> done_{false};
  std::mutex joining_;
  std::thread worker_;  // last: it starts once everything above is made
};

class ThreadedPreparer : public Preparer {
 public:
  std::unique_ptr<AheadJob> start(std::shared_ptr<AheadWork> work) override {
    return std::make_unique<ThreadedJob>(std::move(work));
  }
  bool runFor(std::chrono::microseconds) override { return false; }
};

}  // namespace

std::shared_ptr<Preparer> makeThreadedPreparer() { return std::make_shared<ThreadedPreparer>(); }

}  // namespace engine
