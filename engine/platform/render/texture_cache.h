#pragma once
// Rasterised SVG art kept as textures, keyed by (file, pixel size). Sizes are
// rounded up to a few pixels (see bucket) so small changes reuse a texture and
// a window resize re-rasterises at the new size. Entries stay until their
// scene no longer uses them (freeUnusedSince, when the next scene's pictures
// are prepared) or the budget is exceeded. A file that is missing or not
// drawable is logged once and then reads as null, so the caller can draw a
// placeholder.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/art_ahead.h"
#include "platform/services/assets.h"

namespace engine {

class Log;

class TextureCache {
 public:
  static constexpr int kMaxPixels = 2048;  // per side; larger draws stretch
  // Above this many bytes of textures, whatever the last frame did not use
  // goes at once (a window dragged through many sizes).
  static constexpr size_t kDefaultBudgetBytes = size_t{192} << 20;
  // The largest picture file read; the game's own art is a few kilobytes each.
  static constexpr size_t kMaxSvgBytes = size_t{4} << 20;

  // Without an SDL renderer (null) the cache makes nothing: it only lists
  // the asset pictures asked of it and at what sizes (asked), so that they
  // can be rasterised ahead before the renderer exists.
  TextureCache(SDL_Renderer* sdl, Assets assets);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Pictures rasterised ahead: each texture made of one at its size takes
  // its surface instead of rasterising it. Null: none (any left are freed).
  void useAhead(std::shared_ptr<ArtAhead> ahead) { ahead_ = std::move(ahead); }
  // The asset pictures asked of a cache without a renderer, at the sizes
  // their textures would be made at, in the order asked.
  const std::vector<ArtSize>& asked() const { return asked_; }

  // Where missing or broken files are reported (once each). May be null.
  void setLog(Log* log) { log_ = log; }

  // The asset file `path` (an asset name: "art/ui/heart.svg") rasterised to fit
  // about w × h pixels; null when the file is missing or broken.
  SDL_Texture* art(const std::string& path, int w, int h) { return lookup(files_, path, nullptr, w, h, false); }
  // The same picture as a white silhouette (the flash look).
  SDL_Texture* flash(const std::string& path, int w, int h) { return lookup(files_, path, nullptr, w, h, true); }
  // A built-in shape drawn from `svg`, known by `name`.
  SDL_Texture* shape(const std::string& name, const char* svg, int w, int h) {
    return lookup(shapes_, name, svg, w, h, false);
  }

  // Whether the texture (one of this cache's) covers every pixel it is
  // drawn on: it needs no blending where it is drawn unturned and unfaded.
  static bool opaque(SDL_Texture* t);

  // The rounded pixel size used for a wanted size: a multiple of 4 below
  // 256 px, then coarser steps of at most 1/32 of the size.
  static int bucket(int pixels);

  // Advances the use clock; when over budget, frees at once the entries
  // this frame did not use.
  void endFrame();
  // The use clock: the frame being drawn.
  int64_t frame() const { return frame_; }
  // Frees the entries not used since `frame`.
  void freeUnusedSince(int64_t frame);
  // Frees every texture (the device is short of memory, or its textures are
  // lost); the pictures are rasterised again when next asked for, from the
  // files already read.
  void clear();
  void setBudgetBytes(size_t bytes) { budgetBytes_ = bytes; }
  size_t bytes() const { return bytes_; }
  // Number of textures held, and rasterisations done so far (for checks).
  size_t textureCount() const;
  int64_t rasterisations() const { return rasterisations_; }
  // Counts every texture made or freed: a drawing that names the same
  // textures with the same count names the same pictures.
  uint64_t changes() const { return changes_; }

 private:
  struct Entry {
    SDL_Texture* normal = nullptr;
    SDL_Texture* white = nullptr;
    int64_t lastUsed = 0;
  };
  struct Source {
    bool loaded = false;
    bool broken = false;
    std::string svg;
    std::map<std::pair<int, int>, Entry> sizes;
  };
  using SourceMap = std::unordered_map<std::string, Source>;

  SDL_Texture* lookup(SourceMap& map, const std::string& key, const char* inlineSvg, int w, int h, bool white);
  bool load(Source& s, const std::string& key, const char* inlineSvg);
  // `ready`, when given, is the picture already rasterised at w × h (owned from then on).
  SDL_Texture* make(Source& s, const std::string& key, int w, int h, bool white, SDL_Surface* ready = nullptr);
  // The pixel format of the window drawn on, or SDL_PIXELFORMAT_UNKNOWN.
  Uint32 windowFormat() const;
  void report(const std::string& line);
  void evict(SourceMap& map, int64_t since);
  void release(SDL_Texture*& t);

  SDL_Renderer* sdl_;
  Assets assets_;
  Log* log_ = nullptr;
  SourceMap files_;
  SourceMap shapes_;
  int64_t frame_ = 0;
  int64_t rasterisations_ = 0;
  uint64_t changes_ = 0;
  size_t bytes_ = 0;
  size_t budgetBytes_ = kDefaultBudgetBytes;
  std::shared_ptr<ArtAhead> ahead_;
  std::vector<ArtSize> asked_;
};

}  // namespace engine
