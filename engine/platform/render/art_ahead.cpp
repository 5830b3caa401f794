/*
 * Rasterises pictures ahead of use and hands each finished surface over once. The constructor
 * deals the pictures out to Work objects and starts a job for each, noting in partOf_ which one
 * holds which picture. A Work's steps fill done_, and take finishes the owning job before touching
 * that map, so it needs no lock. The format may arrive while a job runs, so it is atomic.
 */
#include "platform/render/art_ahead.h"

#include <algorithm>

#include "platform/render/svg_raster.h"
#include "platform/render/texture_cache.h"

namespace engine {

// Rasterises one picture a step, then, once the window's format is known,
// converts the opaque ones to it (a step of its own, the last).
class ArtAhead::Work : public AheadWork {
 public:
  using Key = std::tuple<std::string, int, int>;

  Work(Assets assets, std::vector<ArtSize> pictures) : assets_(std::move(assets)), pictures_(std::move(pictures)) {}
  ~Work() override {
    for (auto& [key, surface] : done_) SDL_FreeSurface(surface.surface);
  }

  bool step(const StopToken&) override {
    if (next_ < pictures_.size()) {
      const ArtSize& p = pictures_[next_++];
      Key key{p.path, p.w, p.h};
      if (!done_.count(key)) {
        std::optional<std::string> svg = assets_.read(p.path, TextureCache::kMaxSvgBytes);
        // A picture that cannot be read or drawn leaves no entry, so take returns null for it.
        if (SDL_Surface* s = svg ? rasteriseSvg(*svg, p.w, p.h) : nullptr) done_.emplace(std::move(key), Held{s});
      }
      return true;
    }
    convertAll();
    return false;
  }

  void setFormat(Uint32 format) { format_.store(format, std::memory_order_release); }

  // Only once the work is complete.
  SDL_Surface* take(const Key& key) {
    convertAll();
    auto it = done_.find(key);
    if (it == done_.end()) return nullptr;
    SDL_Surface* s = it->second.surface;
    done_.erase(it);
    return s;
  }

 private:
  struct Held {
    SDL_Surface* surface;
    bool converted = false;
  };
  void convertAll() {
    const Uint32 format = format_.load(std::memory_order_acquire);
    // Nothing is marked converted here, so a call after the format arrives can still convert.
    if (format == SDL_PIXELFORMAT_UNKNOWN) return;
    for (auto& [key, held] : done_) {
      if (!held.converted && fullyOpaque(held.surface)) held.surface = inFormat(held.surface, format);
      // Set for surfaces that are not opaque too, so a later call does not test them again.
      held.converted = true;
    }
  }

  Assets assets_;
  std::vector<ArtSize> pictures_;
  size_t next_ = 0;
  std::map<Key, Held> done_;
  std::atomic<Uint32> format_{SDL_PIXELFORMAT_UNKNOWN};
};

ArtAhead::ArtAhead(Preparer& preparer, Assets assets, std::vector<ArtSize> pictures, int parts) {
  const size_t n = static_cast<size_t>(std::max(1, parts));
  std::vector<std::vector<ArtSize>> split(n);
  size_t next = 0;
  for (ArtSize& p : pictures) {
    // Only kept pictures advance next, so repeats do not unbalance the deal: with two parts, A, B,
    // A, C puts A and C in part 0 and B in part 1.
    const size_t part = next % n;
    if (!partOf_.emplace(Work::Key{p.path, p.w, p.h}, part).second) continue;  // asked twice
    split[part].push_back(std::move(p));
    ++next;
  }
  for (auto& list : split) works_.push_back(std::make_shared<Work>(assets, std::move(list)));
  for (auto& work : works_) jobs_.push_back(preparer.start(work));
}

ArtAhead::~ArtAhead() { jobs_.clear(); }

void ArtAhead::useWindowFormat(Uint32 format) {
  for (auto& work : works_) work->setFormat(format);
}

SDL_Surface* ArtAhead::take(const std::string& path, int w, int h) {
  Work::Key key{path, w, h};
  auto it = partOf_.find(key);
  if (it == partOf_.end()) return nullptr;
  jobs_[it->second]->finish();
  return works_[it->second]->take(key);
}

}  // namespace engine
