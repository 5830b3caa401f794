#include "platform/services/event_queue.h"

namespace engine {

void EventQueue::post(Event event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

int EventQueue::drain() {
  std::vector<Event> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(events_);
  }
  // Run outside the lock: an event may post again.
  for (Event& e : batch)
    if (e) e();
  return static_cast<int>(batch.size());
}

size_t EventQueue::pending() const {
  std::lock_guard lock(mutex_);
  return events_.size();
}

}  // namespace engine
