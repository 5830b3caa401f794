/*
 * Applies one scale to both sides, the tighter of the width and height ratios, capped at 1.
 */
#include "platform/frontend/window_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowSize fitInside(WindowSize wanted, WindowSize usable) {
  if (usable.w <= 0 || usable.h <= 0 || wanted.w <= 0 || wanted.h <= 0) return wanted;
  const float roomW = kDisplayShare * static_cast<float>(usable.w);
  const float roomH = kDisplayShare * static_cast<float>(usable.h);
  const float scale = std::min({1.0f, roomW / static_cast<float>(wanted.w), roomH / static_cast<float>(wanted.h)});
  if (scale >= 1.0f) return wanted;
  // A wanted 1280x720 in a usable 1000x1000 scales by 0.703 to 900x506; the minimum of 1 stops a
  // thin side rounding down to zero.
  return {std::max(1, static_cast<int>(std::floor(static_cast<float>(wanted.w) * scale))),
          std::max(1, static_cast<int>(std::floor(static_cast<float>(wanted.h) * scale)))};
}

}  // namespace engine
