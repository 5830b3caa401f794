#include "platform/ui/edge_pointer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<EdgePlacement> edgePlacement(Vec2 target, Vec2 eye, float viewSize, Vec2 canvasSize, float inset) {
  if (!(viewSize > 0)) return std::nullopt;
  const float perUnit = canvasSize.y / (2 * viewSize);  // canvas units per world unit
  const Vec2 s = (target - eye) * perUnit;
  const Vec2 half = canvasSize * 0.5f;
  if (std::abs(s.x) <= half.x && std::abs(s.y) <= half.y) return std::nullopt;
  // Along the line from the centre, as far as the inset box allows.
  const float hx = std::max(half.x - inset, 0.0f), hy = std::max(half.y - inset, 0.0f);
  float t = 1;
  if (s.x != 0) t = std::min(t, hx / std::abs(s.x));
  if (s.y != 0) t = std::min(t, hy / std::abs(s.y));
  return EdgePlacement{s * t, degrees(std::atan2(s.y, s.x))};
}

}  // namespace engine
