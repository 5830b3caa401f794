/*
 * Sizes, tints and shifts a health bar's fill from one clamped share, on sprites and canvas rects
 * alike.
 */
#include "ui/health_fill.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

namespace zubly {

namespace {

constexpr engine::Color kFull{0.35f, 0.9f, 0.3f, 1};
constexpr engine::Color kHalf{1.0f, 0.82f, 0.2f, 1};
constexpr engine::Color kEmpty{0.95f, 0.25f, 0.2f, 1};

// Linear blend: t = 0 gives a, t = 1 gives b; alpha is fixed at 1.
engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

void showHealthShare(engine::Object& fill, float fullWidth, float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  const float width = fullWidth * share;
  if (auto* sprite = fill.get<engine::Sprite>()) {
    sprite->size.x = width;
    // Each half of the range is stretched to 0..1: share 0.75 mixes yellow and green equally, 0.25
    // red and yellow.
    sprite->color = share > 0.5f ? mix(kHalf, kFull, (share - 0.5f) * 2) : mix(kEmpty, kHalf, share * 2);
  }
  if (auto* rect = fill.get<engine::UiRect>()) rect->size.x = width;
  engine::Vec3 at = fill.localPosition();
  // Shifting by half the lost width pins the left end: 100 wide at share 0.6 gives width 60 and x
  // = -20.
  fill.setLocalPosition({(width - fullWidth) / 2, at.y, at.z});
}

}  // namespace zubly
