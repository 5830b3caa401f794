// The queue where device services' callbacks meet the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine_test_helpers.h"
#include "platform/services/event_queue.h"

// Events posted from several threads at once all run, on the thread that
// drains, each poster's in its own order; the game drains once a frame.
TEST(EventQueue, EventsFromOtherThreadsRunOnTheDrainingThreadInOrder) {
  auto queue = std::make_shared<engine::EventQueue>();
  engine::Services services;
  services.events = queue;
  engine::Game game(services);
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offThread{0};
  const std::thread::id main = std::this_thread::get_id();

  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        queue->post([&, t, i] {
          if (std::this_thread::get_id() != main) ++offThread;
          seen[t].push_back(i);
        });
    });
  // Frames run while the threads post.
  while (queue->pending() == 0) std::this_thread::yield();
  game.frame();
  for (auto& p : posters) p.join();
  game.frame();

  EXPECT_EQ(offThread.load(), 0);
  EXPECT_EQ(queue->pending(), 0u);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << t;
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << t;
  }
}

// An event that posts again is run by the next drain, so one drain ends.
TEST(EventQueue, EventsPostedWhileDrainingWaitForTheNextDrain) {
  engine::EventQueue queue;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    queue.post(again);
  };
  queue.post(again);
  EXPECT_EQ(queue.drain(), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.drain(), 1);
  EXPECT_EQ(runs, 2);
}
