#pragma once
// Small builders for screen objects, shared by the scenes: panels, buttons
// with captions, labels and icons. Sizes and positions are canvas units.
#include <string>

#include "platform/math.h"
#include "platform/ui/canvas.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly::ui {

// A size that covers the whole canvas on any screen (21 : 9 at the widest,
// 1680 × 720 units) and more: for veils laid over everything.
inline constexpr engine::Vec2 kCoverAll{2400, 1000};

struct Place {
  engine::Vec2 at;  // from the anchor (roots) or the parent's centre
  engine::Vec2 size;
  engine::Anchor anchor = engine::Anchor::Center;
  int layer = 0;
};

// An object with a UiRect at `place`, under `parent` if given.
engine::Object& element(engine::Game& game, const std::string& name, const Place& place,
                        engine::Object* parent = nullptr);
engine::Object& image(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                      engine::Object* parent = nullptr);
engine::Object& label(engine::Game& game, const std::string& name, const std::string& text, float fontSize,
                      const Place& place, engine::Object* parent = nullptr);
// A pressable picture with an optional caption (a child label "caption").
engine::Object& button(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                       const std::string& caption = "", engine::Object* parent = nullptr);
// A pressable picture with an icon drawn on it (a child image "icon"), the
// icon `iconShare` of the button's size.
engine::Object& iconButton(engine::Game& game, const std::string& name, const std::string& art, const std::string& icon,
                           const Place& place, float iconShare = 0.55f, engine::Object* parent = nullptr);
// A panel over the scene: a picture that takes every touch that falls on it,
// so nothing under it can be pressed through it.
engine::Object& panel(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                      engine::Object* parent = nullptr);

// Places on a piece of art given in the art's own view-box units (origin at
// its top-left, y down), for children of the object that draws the art at
// `scale` canvas units per view-box unit (origin at its centre, y up). The
// fields left for labels and buttons are read off the SVG this way.
struct ArtFrame {
  engine::Vec2 viewBox;  // the art's view-box size
  float scale = 1;       // canvas units per view-box unit

  constexpr engine::Vec2 size() const { return {viewBox.x * scale, viewBox.y * scale}; }
  // A font size given for the art at 1:1, at this scale.
  constexpr float font(float size) const { return size * scale; }
  // The rectangle x, y, w, h of the view box, on `layer`.
  Place place(float x, float y, float w, float h, int layer) const;
  // A square of side `side` (view-box units) centred on the view-box point.
  Place around(float cx, float cy, float side, int layer) const;
};

}  // namespace zubly::ui
