/*
 * Builds screen objects in layers, each builder calling a simpler one and adding a component or
 * child to the object it returns. Every chain ends in element, which creates the object through
 * the game and gives it its rectangle, so a Place is read in one spot. ArtFrame produces such
 * Places from coordinates measured on a drawing.
 */
#include "scenes/prefabs/ui_kit.h"

#include <algorithm>

#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets.h"
#include "ui/touch_shield.h"

namespace zubly::ui {

// The position is local, so with a parent `at` moves along with it; z stays 0 and order is left to
// the rectangle's layer.
engine::Object& element(engine::Game& game, const std::string& name, const Place& place, engine::Object* parent) {
  engine::Object& o = game.create(name, parent);
  auto& rect = o.add<engine::UiRect>(place.size, place.anchor);
  rect.layer = place.layer;
  o.setLocalPosition({place.at.x, place.at.y, 0});
  return o;
}

engine::Object& image(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                      engine::Object* parent) {
  engine::Object& o = element(game, name, place, parent);
  o.add<engine::Sprite>(art, place.size);
  return o;
}

engine::Object& label(engine::Game& game, const std::string& name, const std::string& text, float fontSize,
                      const Place& place, engine::Object* parent) {
  engine::Object& o = element(game, name, place, parent);
  o.add<engine::TextLabel>(text, fontSize);
  return o;
}

// The caption is sized from the button: at 200 × 100 it gets a 180 × 80 box and a 36-unit font. An
// empty caption creates no child at all.
engine::Object& button(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                       const std::string& caption, engine::Object* parent) {
  engine::Object& o = image(game, name, art, place, parent);
  o.add<engine::Button>();
  if (!caption.empty()) {
    Place inner{{0, 0}, {place.size.x * 0.9f, place.size.y * 0.8f}, engine::Anchor::Center, place.layer};
    label(game, "caption", caption, place.size.y * 0.36f, inner, &o);
  }
  return o;
}

engine::Object& iconButton(engine::Game& game, const std::string& name, const std::string& art, const std::string& icon,
                           const Place& place, float iconShare, engine::Object* parent) {
  engine::Object& o = button(game, name, art, place, "", parent);
  // The shorter side sets the square, so a wide button cannot stretch the icon: 200 × 80 at 0.55
  // gives 44 × 44.
  const float side = std::min(place.size.x, place.size.y) * iconShare;
  image(game, "icon", icon, Place{{0, 0}, {side, side}, engine::Anchor::Center, place.layer}, &o);
  return o;
}

engine::Object& panel(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                      engine::Object* parent) {
  engine::Object& o = image(game, name, art, place, parent);
  o.add<TouchShield>();
  return o;
}

// Takes the rectangle's centre, measures it from the art's centre and flips y. In a 200 × 100 view
// box at scale 2, the rectangle 0, 0, 40, 20 lands at (-160, 80) with size 80 × 40.
Place ArtFrame::place(float x, float y, float w, float h, int layer) const {
  return Place{{(x + w / 2 - viewBox.x / 2) * scale, (viewBox.y / 2 - (y + h / 2)) * scale},
               {w * scale, h * scale},
               engine::Anchor::Center,
               layer};
}

Place ArtFrame::around(float cx, float cy, float side, int layer) const {
  return place(cx - side / 2, cy - side / 2, side, side, layer);
}

}  // namespace zubly::ui
