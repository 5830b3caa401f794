/*
 * Rasterises SVG pictures on a worker, which then blocks on the format promise before converting
 * the opaque ones and returning the map. take and the destructor both go through join, which gives
 * an unknown format if none came, so the wait can end.
 */
#include "platform/render/art_ahead.h"

#include "platform/render/svg_raster.h"
#include "platform/render/texture_cache.h"

namespace engine {

ArtAhead::ArtAhead(Assets assets, std::vector<ArtSize> pictures) {
  worker_ = std::async(std::launch::async, [assets = std::move(assets), pictures = std::move(pictures),
                                            windowFormat = format_.get_future()]() mutable {
    Surfaces out;
    for (const ArtSize& p : pictures) {
      Key key{p.path, p.w, p.h};
      // A repeated picture would be refused by emplace and its surface never freed.
      if (out.count(key)) continue;
      std::optional<std::string> svg = assets.read(p.path, TextureCache::kMaxSvgBytes);
      if (SDL_Surface* s = svg ? rasteriseSvg(*svg, p.w, p.h) : nullptr) out.emplace(std::move(key), s);
    }
    const Uint32 format = windowFormat.get();
    for (auto& [key, surface] : out)
      if (fullyOpaque(surface)) surface = inFormat(surface, format);
    return out;
  });
}

ArtAhead::~ArtAhead() {
  join();
  for (auto& [key, surface] : done_) SDL_FreeSurface(surface);
}

void ArtAhead::useWindowFormat(Uint32 format) {
  // A promise accepts one value; a second set_value would throw.
  if (formatGiven_) return;
  formatGiven_ = true;
  format_.set_value(format);
}

void ArtAhead::join() {
  useWindowFormat(SDL_PIXELFORMAT_UNKNOWN);
  if (worker_.valid()) done_ = worker_.get();
}

SDL_Surface* ArtAhead::take(const std::string& path, int w, int h) {
  join();
  auto it = done_.find(Key{path, w, h});
  if (it == done_.end()) return nullptr;
  SDL_Surface* s = it->second;
  // Erased so that the destructor does not free the caller's surface.
  done_.erase(it);
  return s;
}

}  // namespace engine
