#include "platform/render/copy_crop.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

struct Span {
  int srcStart, srcEnd, dstStart, dstEnd;
};

// One axis: `at` and `size` in target pixels, `texels` along the texture,
// `target` pixels on the target.
std::optional<Span> cropAxis(int at, int size, int texels, int target) {
  const int64_t from = std::max(at, 0), to = std::min<int64_t>(int64_t{at} + size, target);
  if (to <= from || size <= 0 || texels <= 0) return std::nullopt;
  // The texels under the first and past the last target pixel that shows.
  const int64_t first = (from - at) * texels / size;
  const int64_t last = std::min<int64_t>(texels, ((to - at) * texels + size - 1) / size);
  // Where those texels' edges fall, rounded to the nearest pixel.
  auto edge = [&](int64_t texel) { return at + static_cast<int>((2 * texel * size + texels) / (2 * int64_t{texels})); };
  return Span{static_cast<int>(first), static_cast<int>(last), edge(first), edge(last)};
}

}  // namespace

std::optional<CroppedCopy> cropToTarget(const SDL_Rect& dst, int texW, int texH, int w, int h) {
  auto x = cropAxis(dst.x, dst.w, texW, w), y = cropAxis(dst.y, dst.h, texH, h);
  if (!x || !y) return std::nullopt;
  return CroppedCopy{{x->srcStart, y->srcStart, x->srcEnd - x->srcStart, y->srcEnd - y->srcStart},
                     {x->dstStart, y->dstStart, x->dstEnd - x->dstStart, y->dstEnd - y->dstStart}};
}

}  // namespace engine
