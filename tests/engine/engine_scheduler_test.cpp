// Scheduled calls of a behaviour's own methods, in game time.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"

using namespace enginetest;
using engine::Object;

namespace {

struct EngineScheduler : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  Object& owner = game->create("owner");
  Ticker& ticker = owner.add<Ticker>();
};

}  // namespace

TEST_F(EngineScheduler, DueExactlyOnTimeAtSixtyHertz) {
  // Frame n starts at n/60 s; a call made at frame 0 for d seconds runs in
  // the first frame whose start is at or after d.
  struct Case {
    double delay;
    int64_t frame;
  };
  for (Case c :
       {Case{0.1, 6}, Case{0.0, 0}, Case{0.01, 1}, Case{1.0 / 60, 1}, Case{0.5, 30}, Case{2.3, 138}, Case{4.01, 241}}) {
    auto g = quietGame();
    Ticker& t = g->create("t").add<Ticker>();
    t.later(c.delay);
    g->frames(300);
    EXPECT_EQ(t.ranInFrames, std::vector<int64_t>{c.frame}) << "delay " << c.delay;
  }
}

TEST_F(EngineScheduler, TwoCallsOfOneMethodFiftyMillisecondsApartBothRun) {
  ticker.later(0.1);  // frame 0 -> frame 6
  game->frames(3);
  ticker.later(0.1);  // frame 3 (0.05 s) -> frame 9
  game->frames(20);
  EXPECT_EQ(ticker.ranInFrames, (std::vector<int64_t>{6, 9}));
}

TEST_F(EngineScheduler, SeveralPendingCallsAllRunInDueOrder) {
  for (double d : {0.3, 0.1, 0.2, 0.1, 0.1}) ticker.later(d);
  game->frames(30);
  EXPECT_EQ(ticker.ranInFrames, (std::vector<int64_t>{6, 6, 6, 12, 18}));
}

TEST_F(EngineScheduler, CallsRunWhileTheObjectIsHidden) {
  Object& child = game->create("child", &owner);
  Ticker& inner = child.add<Ticker>();
  ticker.later(0.2);
  inner.later(0.2);
  game->frame();
  owner.setActive(false);  // hides the child too
  game->frames(20);
  EXPECT_EQ(ticker.ranInFrames, std::vector<int64_t>{12});
  EXPECT_EQ(inner.ranInFrames, std::vector<int64_t>{12});
}

TEST_F(EngineScheduler, CallsAreDroppedWithTheirObject) {
  Object& other = game->create("other");
  Ticker& survivor = other.add<Ticker>();
  int ranAfterRemoval = 0;
  ticker.then = [&] { ++ranAfterRemoval; };
  ticker.later(0.2);
  survivor.later(0.2);
  game->frames(2);
  game->destroy(owner);
  game->frames(30);
  EXPECT_EQ(ranAfterRemoval, 0);
  EXPECT_EQ(survivor.ranInFrames, std::vector<int64_t>{12});
}

TEST_F(EngineScheduler, ACallMaySchedulePlentyMoreOfItself) {
  // A call that schedules itself again at the same delay repeats on a grid
  // that does not drift with floating-point sums.
  ticker.then = [&] { ticker.later(0.1); };
  ticker.later(0.1);
  game->frames(6001);  // 100 s
  ASSERT_EQ(ticker.ranInFrames.size(), 1000u);
  for (size_t i = 0; i < ticker.ranInFrames.size(); ++i)
    ASSERT_EQ(ticker.ranInFrames[i], static_cast<int64_t>(6 * (i + 1))) << i;
}

TEST_F(EngineScheduler, CallsWaitWhileTheGameIsPaused) {
  ticker.later(0.1);
  game->frames(3);
  game->setPaused(true);
  game->frames(50);
  EXPECT_TRUE(ticker.ranInFrames.empty());
  game->setPaused(false);
  game->frames(3);  // frames 3 to 5
  EXPECT_TRUE(ticker.ranInFrames.empty());
  game->frame();
  EXPECT_EQ(ticker.ranInFrames, std::vector<int64_t>{6});
}

// The order inside a frame: the calls due by the frame's time run first, so
// the frame's physics and frame steps already see them.
TEST_F(EngineScheduler, CallsDueInAFrameRunBeforeItsPhysicsAndFrameSteps) {
  auto journal = std::make_shared<Journal>();
  auto& rec = owner.add<Recorder>(journal, "o");
  ticker.then = [&] { journal->push_back("o:call"); };
  rec.whenFrame = [&] {
    if (game->frameCount() == 0) ticker.later(0.1);
  };
  game->frames(7);
  ASSERT_EQ(ticker.ranInFrames, std::vector<int64_t>{6});
  // Frame 6 (0.1 s) has one physics step: call, step, frame.
  const Journal tail(journal->end() - 3, journal->end());
  EXPECT_EQ(tail, (Journal{"o:call", "o:step", "o:frame"}));
}

// A step that waits d seconds after each use is ready again in the frame
// the wait ends and acts in it: with 0.48 s it acts every 29 frames
// (29/60 = 0.483 s), never every 30.
TEST_F(EngineScheduler, AReloadMadeInAFrameStepIsReadyForTheFrameItEnds) {
  auto journal = std::make_shared<Journal>();
  auto& rec = owner.add<Recorder>(journal, "o");
  bool ready = true;
  std::vector<int64_t> fired;
  ticker.then = [&] { ready = true; };
  rec.whenFrame = [&] {
    if (!ready) return;
    fired.push_back(game->frameCount());
    ready = false;
    ticker.later(0.48);
  };
  game->frames(100);
  EXPECT_EQ(fired, (std::vector<int64_t>{0, 29, 58, 87}));
}

// A timed removal takes effect at the start of the frame it falls due in:
// the object gets no step of that frame.
TEST_F(EngineScheduler, AnObjectRemovedAfterADelayTakesNoPartInThatFrame) {
  auto journal = std::make_shared<Journal>();
  Object& shot = game->create("shot");
  shot.add<Recorder>(journal, "shot");
  engine::ObjectRef ref = shot.ref();
  game->destroy(shot, 0.1);  // due at frame 6
  game->frames(6);
  EXPECT_TRUE(ref);
  game->frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(countOf(*journal, "shot:frame"), 6);  // frames 0 to 5
  EXPECT_EQ(countOf(*journal, "shot:step"), 5);   // the physics steps of frames 0 to 5
}
