#include "platform/audio/clip_prerenderer.h"

namespace engine {

namespace {

// One clip a step.
class ClipWork : public AheadWork {
 public:
  explicit ClipWork(std::vector<ClipPtr> clips) : clips_(std::move(clips)) {}
  bool step(const StopToken& stop) override {
    if (next_ == clips_.size()) return false;
    // A clip that cannot stop midway (a short sound) is still not begun
    // once the end is asked for.
    const ClipPtr& clip = clips_[next_++];
    if (clip && !clip->prepare(stop)) return false;
    return next_ < clips_.size();
  }

 private:
  std::vector<ClipPtr> clips_;
  size_t next_ = 0;
};

}  // namespace

ClipPrerenderer::ClipPrerenderer(Preparer& preparer, std::vector<ClipPtr> clips)
    : job_(preparer.start(std::make_shared<ClipWork>(std::move(clips)))) {}

// The job asks the work to stop and waits for it.
ClipPrerenderer::~ClipPrerenderer() = default;

void ClipPrerenderer::finish() { job_->finish(); }

}  // namespace engine
