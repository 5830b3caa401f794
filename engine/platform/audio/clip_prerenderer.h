#pragma once
// Makes clips' samples ahead of their first use, as work prepared ahead (on
// a thread of its own on the desktop, between frames on the web), in the
// order given (the one needed first, first), so start-up never waits for
// sound synthesis. A clip asked for before its turn is made by whoever asks.
// Ending the prerenderer stops the clip in hand; that one and any not
// reached are made on first use.
#include <memory>
#include <vector>

#include "platform/ahead/preparer.h"
#include "platform/audio/audio_clip.h"

namespace engine {

class ClipPrerenderer {
 public:
  ClipPrerenderer(Preparer& preparer, std::vector<ClipPtr> clips);
  ~ClipPrerenderer();
  ClipPrerenderer(const ClipPrerenderer&) = delete;
  ClipPrerenderer& operator=(const ClipPrerenderer&) = delete;

  // Waits until every clip is made (tests, benchmarks).
  void finish();

 private:
  std::unique_ptr<AheadJob> job_;
};

}  // namespace engine
