#pragma once
// The screen-space canvas. UI objects carry a UiRect; their positions are
// canvas units. The canvas is 720 units high whatever the window (so one unit
// is one pixel of a 1280×720 window) and as wide as the window's aspect gives
// (960 at 4:3, 1680 at 21:9). The origin is the screen's centre, y up.
// A screen narrower than 4:3 (a portrait window, a split screen) keeps the
// 4:3 layout in a band across its middle, with bars above and below, so no
// panel is cut off and the buttons never overlap; the world is drawn in the
// same band.
// A root UI object's position is measured from its anchor; a child's from
// its parent, as for world objects.
#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Object;

enum class Anchor { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

class UiRect final : public Component {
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

// Pixels of the screen: top-left corner and size.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(PixelRect, PixelRect) = default;
};

struct Rect {
  float x, y, w, h;  // centre and size
  bool contains(Vec2 p) const { return p.x >= x - w / 2 && p.x <= x + w / 2 && p.y >= y - h / 2 && p.y <= y + h / 2; }
};

class Canvas {
 public:
  static constexpr float kReferenceHeight = 720.0f;
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;  // width / height
  // Below this share of the screen's height the band is too small to play
  // in, and the screen asks to be turned instead.
  static constexpr float kLeastBandShare = 1.0f / 3.0f;

  void setScreen(int pixelsWide, int pixelsHigh);
  // The whole screen.
  int pixelsWide() const { return w_; }
  int pixelsHigh() const { return h_; }
  // The part of the screen the game draws in: all of it, or on a screen
  // narrower than 4:3 a 4:3 band across its middle.
  PixelRect viewport() const { return view_; }
  // The band would be under kLeastBandShare of the screen (a tall, narrow
  // portrait window): the game asks for the screen to be turned.
  bool bandTooSmall() const { return static_cast<float>(view_.h) < kLeastBandShare * static_cast<float>(h_); }
  float scale() const { return static_cast<float>(view_.h) / kReferenceHeight; }  // pixels per unit
  float width() const { return static_cast<float>(view_.w) / scale(); }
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
  PixelRect view_{0, 0, 1280, 720};
};

}  // namespace engine
