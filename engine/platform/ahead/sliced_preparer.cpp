// Every piece of work on the main thread, between frames: runFor takes the
// oldest unfinished work one step at a time until its budget is spent. A job
// that must be complete sooner runs its own steps left at once.
#include <deque>

#include "platform/ahead/preparer.h"

namespace engine {

namespace {

struct SlicedWork {
  std::shared_ptr<AheadWork> work;
  StopSource stop;
  bool done = false;

  void step() {
    if (done) return;
    try {
      if (stop.stop_requested() || !work->step(stop.token())) done = true;
    } catch (...) {
      done = true;  // work that throws ends there; its owner finds it incomplete
    }
    if (done) work.reset();
  }
};

class SlicedJob : public AheadJob {
 public:
  explicit SlicedJob(std::shared_ptr<SlicedWork> state) : state_(std::move(state)) {}
  // The preparer drops stopped work at its next slice.
  ~SlicedJob() override { state_->stop.request_stop(); }

  bool done() const override { return state_->done; }
  void finish() override {
    while (!state_->done) state_->step();
  }

 private:
  std::shared_ptr<SlicedWork> state_;
};

class SlicedPreparer : public Preparer {
 public:
  std::unique_ptr<AheadJob> start(std::shared_ptr<AheadWork> work) override {
    auto state = std::make_shared<SlicedWork>();
    state->work = std::move(work);
    queue_.push_back(state);
    return std::make_unique<SlicedJob>(std::move(state));
  }

  // At least one step per call, so work moves on even when a frame leaves
  // no time.
  bool runFor(std::chrono::microseconds budget) override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    bool first = true;
    while (dropFinished()) {
      if (!first && Clock::now() >= end) break;
      first = false;
      queue_.front()->step();
    }
    return dropFinished();
  }

 private:
  // Whether unfinished work is left, with finished and stopped work gone
  // from the front.
  bool dropFinished() {
    while (!queue_.empty() && (queue_.front()->done || queue_.front()->stop.stop_requested())) queue_.pop_front();
    return !queue_.empty();
  }

  std::deque<std::shared_ptr<SlicedWork>> queue_;
};

}  // namespace

std::shared_ptr<Preparer> makeSlicedPreparer() { return std::make_shared<SlicedPreparer>(); }

}  // namespace engine
