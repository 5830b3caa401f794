#include "platform/audio/clip_prerenderer.h"

namespace engine {

ClipPrerenderer::ClipPrerenderer(std::vector<ClipPtr> clips)
    : worker_([clips = std::move(clips)](std::stop_token stop) {
        // A clip that cannot stop midway (a short sound) is still not
        // begun once the end is asked for.
        for (const ClipPtr& clip : clips)
          if (stop.stop_requested() || (clip && !clip->prepare(stop))) return;
      }) {}

// The jthread asks the worker to stop and joins it.
ClipPrerenderer::~ClipPrerenderer() = default;

void ClipPrerenderer::finish() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace engine
