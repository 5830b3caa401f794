#include "platform/render/svg_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

SDL_Surface* rasteriseAt(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  // A parse that yields nothing drawable comes back as an empty surface.
  if (s && (s->w <= 0 || s->h <= 0)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// The last column and row may be only partly covered, where the picture's
// size was rounded to whole pixels; the rest must be one pixel value. The
// answer is a w × h surface of that pixel, or null.
SDL_Surface* flatCopy(SDL_Surface* s, int w, int h) {
  if (s->format->BytesPerPixel != 4 || s->w < 2 || s->h < 2) return nullptr;
  SDL_LockSurface(s);
  Uint32 first;
  std::memcpy(&first, s->pixels, sizeof first);
  bool alike = true;
  for (int y = 0; y + 1 < s->h && alike; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x + 1 < s->w && alike; ++x) {
      Uint32 p;
      std::memcpy(&p, row + 4 * x, sizeof p);
      alike = p == first;
    }
  }
  SDL_UnlockSurface(s);
  if (!alike) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
  if (out) SDL_FillRect(out, nullptr, first);
  return out;
}

}  // namespace

// A large picture of one flat colour (a veil, a dimmed backdrop) looks the
// same stretched from a few pixels, and is kept that small instead of as
// megabytes of the same pixel. The test reads the picture as drawn, so the
// thinnest line on it keeps it whole; it stops at the first pixel that
// differs.
SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h) {
  if (svg.empty() || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = rasteriseAt(svg, w, h);
  if (!s || s->w * s->h <= kFlatFrom) return s;
  SDL_Surface* flat = flatCopy(s, std::min(s->w, kFlatSide), std::min(s->h, kFlatSide));
  if (!flat) return s;
  SDL_FreeSurface(s);
  return flat;
}

bool fullyOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  bool opaque = true;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w && opaque; ++x) {
      Uint32 p;
      std::memcpy(&p, row + x * s->format->BytesPerPixel, sizeof p);
      // With a mask of 0xFF000000, pixel 0x80FFFFFF gives 0x80000000, which differs from the mask
      // and ends both loops.
      opaque = (p & s->format->Amask) == s->format->Amask;
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

SDL_Surface* inFormat(SDL_Surface* s, Uint32 format) {
  if (format == SDL_PIXELFORMAT_UNKNOWN || format == s->format->format || SDL_ISPIXELFORMAT_ALPHA(format) ||
      SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format))
    return s;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, format, 0);
  // A failed conversion keeps the original alive, so the caller still holds exactly one surface.
  if (!out) return s;
  SDL_FreeSurface(s);
  return out;
}

SDL_Surface* whiteSilhouette(SDL_Surface* s) {
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!out) return nullptr;
  SDL_LockSurface(out);
  for (int y = 0; y < out->h; ++y) {
    auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
    // RGBA32 stores bytes as R, G, B, A on either endianness, so byte 4x + 3, the alpha, stays
    // untouched.
    for (int x = 0; x < out->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
  }
  SDL_UnlockSurface(out);
  return out;
}

}  // namespace engine
