#pragma once
// SVG bytes to an RGBA surface at a pixel size, and the white silhouette of a
// surface (the over-bright flash look).
#include <SDL.h>

#include <string>

namespace engine {

// Rasterises `svg` to fit inside w × h pixels, keeping its aspect ratio.
// Returns null when the text is not a drawable SVG. The caller frees it.
SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h);

// Whether every pixel of `s` is fully opaque.
bool fullyOpaque(SDL_Surface* s);

// A copy of `s` in 32-bit RGBA with every pixel white and the alpha kept.
SDL_Surface* whiteSilhouette(SDL_Surface* s);

}  // namespace engine
