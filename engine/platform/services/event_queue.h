#pragma once
// Where device services hand their callbacks to the game: any thread may
// post, and the game runs what was posted on its main thread at one fixed
// point of each frame, in the order it was posted. A real ad network or store
// calls back on threads of its own; this queue is where that ends.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class EventQueue {
 public:
  using Event = std::function<void()>;

  // Thread-safe.
  void post(Event event);
  // Runs everything posted before the call, on the calling thread. Events
  // posted while it runs (also by the events themselves) wait for the next
  // drain, so one drain always ends. Returns how many ran.
  int drain();
  // Thread-safe.
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace engine
