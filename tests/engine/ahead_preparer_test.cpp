// Work prepared ahead, by both ways of running it: a worker thread per piece
// of work (the desktop's) and slices between frames (the web's). Either way
// the steps run in order, finish completes the work, dropping the job stops
// it, and work that throws ends.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ahead/preparer.h"

using namespace std::chrono_literals;

namespace {

// Counts its steps; each takes `stepTime` and the one numbered `throwAt`
// throws.
class Counting : public engine::AheadWork {
 public:
  explicit Counting(int steps, std::chrono::microseconds stepTime = 0us, int throwAt = -1)
      : steps_(steps), stepTime_(stepTime), throwAt_(throwAt) {}
  bool step(const engine::StopToken&) override {
    const int n = ran++;
    if (n == throwAt_) throw std::runtime_error("broken step");
    if (stepTime_ > 0us) std::this_thread::sleep_for(stepTime_);
    return ran < steps_;
  }
  std::atomic<int> ran{0};

 private:
  int steps_;
  std::chrono::microseconds stepTime_;
  int throwAt_;
};

struct Way {
  const char* name;
  std::function<std::shared_ptr<engine::Preparer>()> make;
};

const Way kWays[] = {{"threaded", engine::makeThreadedPreparer}, {"sliced", engine::makeSlicedPreparer}};

}  // namespace

TEST(AheadPreparer, FinishCompletesTheWorkInEitherWay) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    auto preparer = way.make();
    auto work = std::make_shared<Counting>(5);
    auto job = preparer->start(work);
    job->finish();
    EXPECT_TRUE(job->done());
    EXPECT_EQ(work->ran, 5);
    job->finish();  // a second finish has nothing left to do
    EXPECT_EQ(work->ran, 5);

    auto broken = std::make_shared<Counting>(5, 0us, 2);
    auto brokenJob = preparer->start(broken);
    brokenJob->finish();
    EXPECT_TRUE(brokenJob->done());
    EXPECT_EQ(broken->ran, 3) << "no step after the one that threw";
  }
}

TEST(AheadPreparer, ThreadedWorkRunsWithoutTheCallerAndStopsWhenDropped) {
  auto preparer = engine::makeThreadedPreparer();
  auto work = std::make_shared<Counting>(3);
  auto job = preparer->start(work);
  EXPECT_FALSE(preparer->runFor(1ms)) << "a thread needs no slices";
  for (int i = 0; i < 5000 && !job->done(); ++i) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(job->done());
  EXPECT_EQ(work->ran, 3);

  auto endless = std::make_shared<Counting>(1 << 30, 1ms);
  job = preparer->start(endless);
  while (endless->ran < 2) std::this_thread::yield();
  job.reset();  // stops the work and waits for the step in hand
  const int ran = endless->ran;
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(endless->ran, ran) << "no step runs after the job is gone";
  EXPECT_LT(ran, 1 << 30);
}

// Between frames: oldest work first, one step at least per slice, steps
// until the budget is spent, nothing once the work is done or dropped.
TEST(AheadPreparer, SlicedWorkRunsOnlyInSlicesInTheOrderStarted) {
  auto preparer = engine::makeSlicedPreparer();
  auto first = std::make_shared<Counting>(3, 2ms), second = std::make_shared<Counting>(2);
  auto firstJob = preparer->start(first);
  auto secondJob = preparer->start(second);
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(first->ran, 0) << "nothing runs outside a slice";

  EXPECT_TRUE(preparer->runFor(0us));
  EXPECT_EQ(first->ran, 1) << "a slice with no time still takes one step";
  EXPECT_EQ(second->ran, 0);

  // A 2 ms step outlasts a 1 ms budget however busy the machine is, so the
  // slice ends after that one step.
  EXPECT_TRUE(preparer->runFor(1ms));
  EXPECT_EQ(first->ran, 2);
  EXPECT_FALSE(firstJob->done());
  EXPECT_EQ(second->ran, 0);

  EXPECT_FALSE(preparer->runFor(1s)) << "the first's last step and then the second fit one long slice";
  EXPECT_EQ(first->ran, 3);
  EXPECT_TRUE(firstJob->done());
  EXPECT_EQ(second->ran, 2);
  EXPECT_TRUE(secondJob->done());

  auto dropped = std::make_shared<Counting>(4), kept = std::make_shared<Counting>(1);
  auto droppedJob = preparer->start(dropped);
  auto keptJob = preparer->start(kept);
  ASSERT_TRUE(preparer->runFor(0us));
  droppedJob.reset();
  EXPECT_FALSE(preparer->runFor(1s));
  EXPECT_EQ(dropped->ran, 1) << "dropped work runs no further";
  EXPECT_EQ(kept->ran, 1);
}

// Work that must be complete before its turn runs its steps at once; the
// slices then find nothing left of it.
TEST(AheadPreparer, SlicedFinishRunsTheStepsLeftAtOnce) {
  auto preparer = engine::makeSlicedPreparer();
  auto before = std::make_shared<Counting>(2), needed = std::make_shared<Counting>(4);
  auto beforeJob = preparer->start(before);
  auto neededJob = preparer->start(needed);
  ASSERT_TRUE(preparer->runFor(0us));
  neededJob->finish();
  EXPECT_EQ(needed->ran, 4);
  EXPECT_EQ(before->ran, 1) << "finishing one job runs no other";
  EXPECT_FALSE(preparer->runFor(1s));
  EXPECT_EQ(needed->ran, 4);
  EXPECT_EQ(before->ran, 2);
}
