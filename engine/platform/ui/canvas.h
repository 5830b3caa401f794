#pragma once
// The screen-space canvas. UI objects carry a UiRect; their positions are
// canvas units. The canvas is 720 units high whatever the window (so one unit
// is one pixel of a 1280×720 window) and as wide as the window's aspect gives
// (960 at 4:3, 1680 at 21:9). The origin is the screen's centre, y up.
// A root UI object's position is measured from its anchor; a child's from
// its parent, as for world objects.
#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Object;

enum class Anchor { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

class UiRect : public Component {
 public:
  UiRect(Vec2 size, Anchor anchor = Anchor::Center) : size(size), anchor(anchor) {}
  Vec2 size;  // canvas units
  Anchor anchor;
  // Among overlapping UI objects the higher layer is drawn on top and takes
  // the touch; equal layers keep creation order (later on top).
  int layer = 0;
};

// The layer a UI object is drawn and touched on: the highest layer on it or
// any of its parents, so a panel's contents never fall behind the panel.
int uiLayer(const Object& o);

struct Rect {
  float x, y, w, h;  // centre and size
  bool contains(Vec2 p) const { return p.x >= x - w / 2 && p.x <= x + w / 2 && p.y >= y - h / 2 && p.y <= y + h / 2; }
};

class Canvas {
 public:
  static constexpr float kReferenceHeight = 720.0f;

  void setScreen(int pixelsWide, int pixelsHigh) { w_ = pixelsWide, h_ = pixelsHigh; }
  int pixelsWide() const { return w_; }
  int pixelsHigh() const { return h_; }
  float scale() const { return static_cast<float>(h_) / kReferenceHeight; }  // pixels per unit
  float width() const { return static_cast<float>(w_) / scale(); }
  float height() const { return kReferenceHeight; }

  Vec2 anchorPoint(Anchor a) const;
  // Centre of a UI object in canvas units (origin at the screen centre).
  Vec2 centreOf(const Object& o) const;
  Rect rectOf(const Object& o) const;
  // Canvas units <-> window pixels (pixels: origin top-left, y down).
  Vec2 toPixels(Vec2 canvas) const;
  Vec2 fromPixels(Vec2 pixels) const;

 private:
  int w_ = 1280, h_ = 720;
};

}  // namespace engine
