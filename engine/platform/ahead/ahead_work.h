#pragma once
// Work done ahead of its need (pictures rasterised, sounds synthesised, a
// page fetched), cut into steps so that it can run either on a worker thread
// or in slices between frames on a thread that also draws them (the
// browser's, where there are no threads). A Preparer runs it.
#include "platform/ahead/stop_token.h"

namespace engine {

class AheadWork {
 public:
  virtual ~AheadWork() = default;
  // Does the next part of the work: one picture, one clip, one block of
  // samples, a few milliseconds at most where the work allows it. Returns
  // false once nothing is left. A long step ends early when `stop` is
  // requested (the owner no longer wants the rest).
  virtual bool step(const StopToken& stop) = 0;
};

}  // namespace engine
