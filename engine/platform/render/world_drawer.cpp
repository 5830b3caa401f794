#include "platform/render/world_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_drawer.h"
#include "platform/ui/canvas.h"

namespace engine {

const Object* WorldDrawer::findCamera(const Game& game) {
  for (const Object* o : game.objects())
    if (!o->removed() && o->get<Camera>() && o->shown()) return o;
  return nullptr;
}

namespace {

// The view size pictures are rasterised for: the camera's closest, or the
// current one when the view is closer still (no picture is ever enlarged).
float rasterViewSize(const Camera& c) {
  return (c.rasterViewSize > 0 ? std::min(c.rasterViewSize, c.viewSize) : c.viewSize) * c.viewScale;
}

// The rectangle whose edges are those of `r` rounded to whole pixels: two
// rectangles that share an edge still share it, where rounding the position
// and the size apart would leave a gap or an overlap of a pixel.
SDL_FRect snappedToPixels(const SDL_FRect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

}  // namespace

void WorldDrawer::prepare(const Game& game, SpriteDrawer& sprites, int pixelsHigh) {
  const Object* camera = findCamera(game);
  if (!camera || pixelsHigh <= 0) return;
  const Camera& c = *camera->get<Camera>();
  float viewSize = (c.rasterViewSize > 0 ? c.rasterViewSize : c.viewSize) * c.viewScale;
  if (!(viewSize > 0)) return;
  float ppu = static_cast<float>(pixelsHigh) / (2 * viewSize);
  for (const Object* o : game.objects()) {
    const Sprite* s = o->get<Sprite>();
    if (o->removed() || !s || o->get<UiRect>()) continue;
    sprites.prepare(*s, std::abs(s->size.x) * ppu, std::abs(s->size.y) * ppu);
  }
}

void WorldDrawer::draw(Game& game, SpriteDrawer& sprites, const PixelRect& view) {
  const Object* camera = findCamera(game);
  if (!camera || view.h <= 0) return;
  const Camera& c = *camera->get<Camera>();
  float viewSize = c.halfHeight();
  if (!(viewSize > 0)) return;
  const float left = static_cast<float>(view.x), top = static_cast<float>(view.y);
  const float pixelsWide = static_cast<float>(view.w), pixelsHigh = static_cast<float>(view.h);
  float ppu = pixelsHigh / (2 * viewSize);                 // pixels per world unit
  float rasterPpu = pixelsHigh / (2 * rasterViewSize(c));  // the same, for rasterising
  Vec2 eye = camera->position().xy();

  items_.clear();
  const auto& all = game.objects();
  for (size_t i = 0; i < all.size(); ++i) {
    Object* o = all[i];
    if (o->removed() || !o->get<Sprite>() || o->get<UiRect>() || !o->shown()) continue;
    items_.push_back({o, o->position().z, i});
  }
  std::sort(items_.begin(), items_.end(),
            [](const Item& a, const Item& b) { return a.z != b.z ? a.z > b.z : a.order < b.order; });

  double time = game.time();
  for (const Item& item : items_) {
    const Sprite& s = *item.object->get<Sprite>();
    Vec2 p = item.object->position().xy();
    float w = std::abs(s.size.x) * ppu, h = std::abs(s.size.y) * ppu;
    float cx = left + pixelsWide / 2.0f + (p.x - eye.x) * ppu, cy = top + pixelsHigh / 2.0f - (p.y - eye.y) * ppu;
    // Skip what cannot reach the view whatever its rotation.
    float reach = std::sqrt(w * w + h * h) / 2;
    if (cx + reach < left || cx - reach > left + pixelsWide || cy + reach < top || cy - reach > top + pixelsHigh)
      continue;
    SDL_FRect rect{cx - w / 2, cy - h / 2, w, h};
    if (s.snapEdges) rect = snappedToPixels(rect);
    SpritePlacement at{rect, item.object->worldAngle(),      item.object->mirroredX(),
                       1,    std::abs(s.size.x) * rasterPpu, std::abs(s.size.y) * rasterPpu};
    sprites.draw(s, *item.object, at, time);
  }
}

}  // namespace engine
