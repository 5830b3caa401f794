#pragma once
// A scaled copy that reaches past the target, cut down to the source texels
// that land on it. SDL's software renderer scales such a copy whole into a
// temporary surface the size of its rectangle and only then copies the part
// that shows: a backdrop zoomed past the screen's edges is scaled over
// several screens' worth of pixels every frame. Cut to whole texels, each
// kept texel lands within half a pixel of where the whole copy puts it.
#include <SDL.h>

#include <optional>

namespace engine {

struct CroppedCopy {
  SDL_Rect src, dst;
};

// The part of a `texW` × `texH` texture scaled over `dst` that reaches a
// `w` × `h` target, and where it goes; nothing when none of it shows. A
// copy that stays on the target comes back whole.
std::optional<CroppedCopy> cropToTarget(const SDL_Rect& dst, int texW, int texH, int w, int h);

}  // namespace engine
