#include "platform/scheduler.h"

#include "platform/object.h"

namespace engine {

// Due times are sums of frame times and delays in doubles; a tiny tolerance
// keeps "0.1 s after frame 0" due exactly at frame 6.
constexpr double kDueTolerance = 1e-9;

void Scheduler::add(ObjectRef owner, double dueTime, Call call) {
  queue_.push(Entry{dueTime, nextSeq_++, owner, std::move(call)});
}

void Scheduler::runDue(double now) {
  while (!queue_.empty() && queue_.top().due <= now + kDueTolerance) {
    Entry e = queue_.top();
    queue_.pop();
    Object* o = e.owner.get();
    if (o && !o->removed()) e.call();
  }
}

void Scheduler::clear() { queue_ = {}; }

}  // namespace engine
