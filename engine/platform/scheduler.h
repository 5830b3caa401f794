#pragma once
// Timed calls and timed removals, in game time. Each entry belongs to an
// object and is dropped when that object is removed. Entries due at the same
// time run in the order they were scheduled.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "platform/object_ref.h"

namespace engine {

class Scheduler {
 public:
  using Call = std::function<void()>;

  void add(ObjectRef owner, double dueTime, Call call);
  // Runs every entry due at or before `now` whose owner still exists,
  // including entries that the calls themselves schedule for `now` or earlier.
  void runDue(double now);
  // Drops every pending entry (used when the whole game shuts down).
  void clear();
  size_t pending() const { return queue_.size(); }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    ObjectRef owner;
    Call call;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  };
  std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
  uint64_t nextSeq_ = 0;
};

}  // namespace engine
