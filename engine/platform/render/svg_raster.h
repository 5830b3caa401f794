#pragma once
// SVG bytes to an RGBA surface at a pixel size, and the white silhouette of a
// surface (the over-bright flash look).
#include <SDL.h>

#include <string>

namespace engine {

// Rasterises `svg` to fit inside w × h pixels, keeping its aspect ratio; a
// picture of more than kFlatFrom pixels that is one flat colour comes back
// at most kFlatSide pixels a side instead, to be drawn stretched. Returns
// null when the text is not a drawable SVG. The caller frees it.
inline constexpr int kFlatFrom = 128 * 128;  // pixels
inline constexpr int kFlatSide = 16;         // pixels
SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h);

// Whether every pixel of `s` is fully opaque.
bool fullyOpaque(SDL_Surface* s);

// `s` in `format` when that is a 32-bit format without alpha (an opaque
// picture loses nothing), else `s` itself. Frees `s` when it converts.
SDL_Surface* inFormat(SDL_Surface* s, Uint32 format);

// A copy of `s` in 32-bit RGBA with every pixel white and the alpha kept.
SDL_Surface* whiteSilhouette(SDL_Surface* s);

}  // namespace engine
