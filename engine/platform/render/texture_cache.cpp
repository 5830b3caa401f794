/*
 * Turns SVG text into textures at rounded sizes and keeps them by source and size, counting their
 * bytes against a budget. Requests for files, silhouettes and built-in shapes all go through
 * lookup, which loads a source once and calls make for a texture it doesn't hold. Use is stamped
 * with the frame clock that endFrame advances, and evict compares those stamps. The cache owns its
 * textures, so a pointer should not be kept beyond an eviction or clear.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/render/svg_raster.h"
#include "platform/services/files.h"

namespace engine {

namespace {
// The user data of textures whose every pixel is opaque.
char kOpaqueMark;
}  // namespace

// The mark is recognised by its address; the value of the char plays no part.
bool TextureCache::opaque(SDL_Texture* t) { return t && SDL_GetTextureUserData(t) == &kOpaqueMark; }

TextureCache::TextureCache(SDL_Renderer* sdl, Assets assets) : sdl_(sdl), assets_(std::move(assets)) {}

Uint32 TextureCache::windowFormat() const {
  SDL_Window* window = SDL_RenderGetWindow(sdl_);
  return window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
}

// An estimate at four bytes a pixel, whatever the texture's real format; null counts as zero.
static size_t bytesOf(SDL_Texture* t) {
  int w = 0, h = 0;
  if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

void TextureCache::release(SDL_Texture*& t) {
  if (!t) return;
  // The size must be read while the texture still exists. The min keeps the unsigned total from
  // wrapping below zero.
  bytes_ -= std::min(bytes_, bytesOf(t));
  SDL_DestroyTexture(t);
  ++changes_;
  t = nullptr;
}

// The renderer must still exist here, since destroying an SDL renderer also frees its textures and
// would leave these pointers dangling.
TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
  for (SourceMap* map : {&files_, &shapes_})
    for (auto& [key, source] : *map) {
      for (auto& [size, entry] : source.sizes) {
        release(entry.normal);
        release(entry.white);
      }
      // Only the sizes go: the SVG text and the loaded and broken flags stay, so nothing is read
      // or reported again.
      source.sizes.clear();
    }
}

// For 300 pixels the step doubles once, to 8, as 4 * 64 fits in 300 but 8 * 64 does not; the
// result is 304. Zero or less gives 0, which lookup answers with null.
int TextureCache::bucket(int pixels) {
  if (pixels <= 0) return 0;
  pixels = std::min(pixels, kMaxPixels);
  int step = 4;
  while (step * 64 <= pixels) step *= 2;  // the largest power of two up to 1/32 of the size
  return std::min(kMaxPixels, (pixels + step - 1) / step * step);
}

SDL_Texture* TextureCache::lookup(SourceMap& map, const std::string& key, const char* inlineSvg, int w, int h,
                                  bool white) {
  int bw = bucket(w), bh = bucket(h);
  if (bw <= 0 || bh <= 0) return nullptr;
  if (!sdl_) {
    // Sizes are recorded after rounding, so they match those passed to take later. Shapes and
    // silhouettes are left out because neither uses a surface made ahead. Repeated requests are
    // listed again.
    if (!inlineSvg && !white) asked_.push_back({key, bw, bh});
    return nullptr;
  }
  Source& s = map[key];
  // A failed load returns here the first time; later requests find it loaded and stop at the
  // broken flag.
  if (!s.loaded && !load(s, key, inlineSvg)) return nullptr;
  if (s.broken) return nullptr;
  auto it = s.sizes.find({bw, bh});
  if (it != s.sizes.end()) {
    // Both looks share one stamp, so using either keeps the other alive. If only the other look
    // exists, control falls through and make adds the missing one to this entry.
    it->second.lastUsed = frame_;
    SDL_Texture* t = white ? it->second.white : it->second.normal;
    if (t) return t;
  }
  SDL_Surface* ready = ahead_ && !inlineSvg && !white ? ahead_->take(key, bw, bh) : nullptr;
  return make(s, key, bw, bh, white, ready);
}

bool TextureCache::load(Source& s, const std::string& key, const char* inlineSvg) {
  s.loaded = true;
  if (inlineSvg) {
    s.svg = inlineSvg;
    return true;
  }
  // Only a regular file, and only up to a picture's size: a key can come
  // from a data file (a map's background).
  std::optional<std::string> svg = assets_.read(key, kMaxSvgBytes);
  if (!svg) {
    s.broken = true;
    report("missing art: " + printable(key));
    return false;
  }
  s.svg = std::move(*svg);
  return true;
}

SDL_Texture* TextureCache::make(Source& s, const std::string& key, int w, int h, bool white, SDL_Surface* ready) {
  SDL_Surface* surface = ready;
  if (!surface) {
    surface = rasteriseSvg(s.svg, w, h);
    ++rasterisations_;
  }
  if (!surface) {
    // The flag covers the whole source, so no other size is tried either.
    s.broken = true;
    report("broken art: " + printable(key));
    return nullptr;
  }
  if (white) {
    SDL_Surface* w2 = whiteSilhouette(surface);
    SDL_FreeSurface(surface);
    surface = w2;
  }
  // Tested after the silhouette step, since the mark must describe the pixels that are uploaded.
  const bool solid = surface && fullyOpaque(surface);
  // An opaque picture is kept in the window's own pixel format: the
  // software renderer then scales it straight onto the window, without a
  // temporary copy of the whole drawn area each frame.
  if (solid) surface = inFormat(surface, windowFormat());
  SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(sdl_, surface) : nullptr;
  ++changes_;
  if (surface) SDL_FreeSurface(surface);
  // A failed upload leaves the source unbroken, so the next request tries again.
  if (!t) return nullptr;
  if (solid) SDL_SetTextureUserData(t, &kOpaqueMark);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  bytes_ += bytesOf(t);
  Entry& e = s.sizes[{w, h}];
  (white ? e.white : e.normal) = t;
  e.lastUsed = frame_;
  return t;
}

void TextureCache::report(const std::string& line) {
  if (log_)
    log_->write(line);
  else
    SDL_Log("%s", line.c_str());
}

void TextureCache::endFrame() {
  ++frame_;
  // The clock has already advanced, so frame_ - 1 is the frame just finished: after frame 7 it
  // reads 8, and entries stamped 7 stay. Those alone may still exceed the budget.
  if (bytes_ > budgetBytes_) freeUnusedSince(frame_ - 1);
}

void TextureCache::freeUnusedSince(int64_t frame) {
  evict(files_, frame);
  evict(shapes_, frame);
}

// Frees the entries last used before frame `since`.
void TextureCache::evict(SourceMap& map, int64_t since) {
  for (auto& [key, source] : map)
    for (auto it = source.sizes.begin(); it != source.sizes.end();) {
      if (it->second.lastUsed >= since) {
        ++it;
        continue;
      }
      release(it->second.normal);
      release(it->second.white);
      // The source itself stays in the map, so its picture can be rasterised again without reading
      // the file.
      it = source.sizes.erase(it);
    }
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (const SourceMap* map : {&files_, &shapes_})
    for (const auto& [key, source] : *map)
      for (const auto& [size, entry] : source.sizes) n += (entry.normal != nullptr) + (entry.white != nullptr);
  return n;
}

}  // namespace engine
