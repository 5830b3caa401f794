#pragma once
// "Prepare this ahead": runs AheadWork from the moment it is started until
// its last step, without the caller waiting. The desktop runs each piece of
// work on a worker thread of its own (ThreadedPreparer); a build without
// threads runs the steps on the main thread between frames, a few
// milliseconds at a time (SlicedPreparer). makePreparer gives the build's.
#include <chrono>
#include <memory>

#include "platform/ahead/ahead_work.h"

namespace engine {

// One piece of started work.
class AheadJob {
 public:
  // Asks the work to stop and waits until no step of it runs any more.
  virtual ~AheadJob() = default;
  // Whether the last step has run (or the work ended early).
  virtual bool done() const = 0;
  // Returns once the work is complete: waits for its worker, or runs the
  // steps left on the calling thread.
  virtual void finish() = 0;
};

class Preparer {
 public:
  virtual ~Preparer() = default;
  // Starts `work` now; it runs until its last step, or until the returned
  // job is dropped.
  virtual std::unique_ptr<AheadJob> start(std::shared_ptr<AheadWork> work) = 0;
  // Gives started work up to `budget` of the calling thread, from the main
  // loop between frames; returns whether work is left. Work that runs on
  // threads of its own needs none and returns false at once.
  virtual bool runFor(std::chrono::microseconds budget) = 0;
};

// Each piece of work on a thread of its own.
std::shared_ptr<Preparer> makeThreadedPreparer();
// Every piece of work on the thread that calls runFor, in the order started,
// one step at a time.
std::shared_ptr<Preparer> makeSlicedPreparer();
// The build's: threaded where the platform has threads, sliced on the web.
std::shared_ptr<Preparer> makePreparer();

}  // namespace engine
