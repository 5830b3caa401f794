#pragma once
// Makes clips' samples ahead of their first use, on a thread of its own, in
// the order given (the one needed first, first), so start-up never waits
// for sound synthesis. A clip asked for before its turn is made by whoever
// asks. Ending the prerenderer stops the clip in hand; that one and any not
// reached are made on first use.
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class ClipPrerenderer {
 public:
  explicit ClipPrerenderer(std::vector<ClipPtr> clips);
  ~ClipPrerenderer();
  ClipPrerenderer(const ClipPrerenderer&) = delete;
  ClipPrerenderer& operator=(const ClipPrerenderer&) = delete;

  // Waits until every clip is made (tests, benchmarks).
  void finish();

 private:
  std::jthread worker_;
};

}  // namespace engine
