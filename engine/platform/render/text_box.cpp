#include "platform/render/text_box.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_drawer.h"

namespace engine {

int fittedPixelSize(TextRenderer& text, const std::string& utf8, const TextStyle& style, float boxWidth, int minPixels) {
  const auto widthAt = [&](int size) {
    return text.measure(utf8, size, style.bold) + (style.outline ? 2 * TextRenderer::outlinePixels(size) : 0);
  };
  int size = style.pixelSize;
  const int width = widthAt(size);
  if (width <= boxWidth || size <= minPixels) return size;
  // Glyphs scale with the size: one guess, then steps down as rounding needs.
  size = std::max(minPixels, static_cast<int>(static_cast<float>(size) * boxWidth / static_cast<float>(width)));
  while (size > minPixels && widthAt(size) > boxWidth) --size;
  return size;
}

int fittedPixelSize(TextRenderer& text, const std::string& utf8, const TextStyle& style, float boxWidth,
                    float minFontSize, float scale) {
  const int least = std::max(1, static_cast<int>(std::lround(minFontSize * scale)));
  return fittedPixelSize(text, utf8, style, boxWidth, least);
}

SDL_FRect drawTextInBox(DrawList& list, TextRenderer& text, const std::string& utf8, TextStyle style,
                        const SDL_FRect& box, float alpha, bool wrap, float angle) {
  int rim = style.outline ? 2 * TextRenderer::outlinePixels(style.pixelSize) : 0;
  style.wrapPixels = wrap ? std::max(1, static_cast<int>(box.w) - rim) : 0;
  TextImage img = text.render(utf8, style);
  if (!img.texture) return {};
  float x = box.x + (box.w - img.w) / 2;
  if (style.align == TextAlign::Left) x = box.x;
  if (style.align == TextAlign::Right) x = box.x + box.w - img.w;
  // Whole pixels keep the glyphs crisp.
  SDL_FRect at{std::round(x), std::round(box.y + (box.h - img.h) / 2), static_cast<float>(img.w),
               static_cast<float>(img.h)};
  if (angle == 0) {
    list.copy(img.texture, at, 0, SDL_FLIP_NONE, {255, 255, 255, channel(alpha)});
    return at;
  }
  // The image turns about its own centre on screen (clockwise, y down), so
  // that centre is first carried round the box's centre by the same turn.
  const float turn = -angle, r = turn * static_cast<float>(M_PI) / 180;
  const float dx = at.x + at.w / 2 - (box.x + box.w / 2), dy = at.y + at.h / 2 - (box.y + box.h / 2);
  SDL_FRect turned = at;
  turned.x += dx * std::cos(r) - dy * std::sin(r) - dx;
  turned.y += dx * std::sin(r) + dy * std::cos(r) - dy;
  list.copy(img.texture, turned, turn, SDL_FLIP_NONE, {255, 255, 255, channel(alpha)});
  return at;
}

}  // namespace engine
