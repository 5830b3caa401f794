/*
 * Places UI objects on the canvas and converts between canvas units and window pixels. setScreen
 * stores the window size and the viewport, and width() and scale() are worked out from that
 * viewport, so it has to run on each size change before the conversions fit the window. rectOf
 * builds on centreOf, which builds on anchorPoint.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/object.h"

namespace engine {

int uiLayer(const Object& o) {
  const UiRect* own = o.get<UiRect>();
  int layer = own ? own->layer : 0;
  for (const Object* p = o.parent(); p; p = p->parent())
    if (const UiRect* r = p->get<UiRect>()) layer = layer > r->layer ? layer : r->layer;
  return layer;
}

Vec2 Canvas::anchorPoint(Anchor a) const {
  float hw = width() / 2, hh = height() / 2;
  switch (a) {
    case Anchor::Center: return {0, 0};
    case Anchor::Left: return {-hw, 0};
    case Anchor::Right: return {hw, 0};
    case Anchor::Top: return {0, hh};
    case Anchor::Bottom: return {0, -hh};
    case Anchor::TopLeft: return {-hw, hh};
    case Anchor::TopRight: return {hw, hh};
    case Anchor::BottomLeft: return {-hw, -hh};
    case Anchor::BottomRight: return {hw, -hh};
  }
  return {0, 0};
}

// The anchor is read from the topmost parent alone; an anchor set on a child has no effect here.
Vec2 Canvas::centreOf(const Object& o) const {
  const Object* root = &o;
  while (root->parent()) root = root->parent();
  Anchor a = Anchor::Center;
  if (auto* r = root->get<UiRect>()) a = r->anchor;
  return anchorPoint(a) + o.position().xy();
}

Rect Canvas::rectOf(const Object& o) const {
  Vec2 c = centreOf(o);
  Vec2 s = o.get<UiRect>() ? o.get<UiRect>()->size : Vec2{};
  return {c.x, c.y, s.x, s.y};
}

void Canvas::setScreen(int pixelsWide, int pixelsHigh) {
  w_ = pixelsWide;
  h_ = pixelsHigh;
  view_ = {0, 0, w_, h_};
  // A 600×1200 window is narrower than 4:3: the band is 600 / (4/3) = 450 pixels high and starts
  // at y = (1200 - 450) / 2 = 375.
  if (w_ > 0 && h_ > 0 && static_cast<float>(w_) < kNarrowestAspect * static_cast<float>(h_)) {
    view_.h = static_cast<int>(std::lround(static_cast<float>(w_) / kNarrowestAspect));
    view_.y = (h_ - view_.h) / 2;
  }
}

Vec2 Canvas::toPixels(Vec2 c) const {
  return {static_cast<float>(view_.x) + (c.x + width() / 2) * scale(),
          static_cast<float>(view_.y) + (height() / 2 - c.y) * scale()};
}

Vec2 Canvas::fromPixels(Vec2 p) const {
  return {(p.x - static_cast<float>(view_.x)) / scale() - width() / 2,
          height() / 2 - (p.y - static_cast<float>(view_.y)) / scale()};
}

}  // namespace engine
