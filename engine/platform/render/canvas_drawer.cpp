/*
 * Draws the objects that have a UiRect, in layer order, onto the canvas in pixels. Each draw
 * collects and sorts the shown objects, then sends each through drawObject, which paints the
 * sprite first, then the widget over it, then the label. Open dropdowns are gathered in openLists_
 * on the way and their lists painted after everything else, so that no later object covers them.
 * Edge pointers take a path of their own, since their place depends on a target in the world.
 */
#include "platform/render/canvas_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_drawer.h"
#include "platform/render/text_box.h"
#include "platform/render/widget_drawer.h"
#include "platform/render/world_drawer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/edge_pointer.h"
#include "platform/ui/widgets.h"

namespace engine {

namespace {
// The canvas rect is held by its centre, SDL's by its top left corner. Sizes may be negative,
// hence the abs: at scale 2, a -50 by 20 rect centred on pixel (200, 100) becomes {150, 80, 100,
// 40}.
SDL_FRect pixelRect(const Canvas& canvas, const Object& o) {
  Rect r = canvas.rectOf(o);
  Vec2 c = canvas.toPixels({r.x, r.y});
  float s = canvas.scale(), w = std::abs(r.w) * s, h = std::abs(r.h) * s;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

TextStyle labelStyle(const TextLabel& l, float scale) {
  TextStyle st;
  st.pixelSize = std::max(1, static_cast<int>(std::lround(l.fontSize * scale)));
  // Opaque here; drawObject passes the label's own alpha to drawTextInBox separately.
  st.color = {channel(l.color.r), channel(l.color.g), channel(l.color.b), 255};
  st.align = l.align;
  st.outline = l.outline;
  st.bold = l.bold;
  return st;
}
}  // namespace

int CanvasDrawer::layerOf(const Object& o) { return uiLayer(o); }

void CanvasDrawer::collect(const Game& game, std::vector<Item>& items) {
  items.clear();
  const auto& all = game.objects();
  for (size_t i = 0; i < all.size(); ++i) {
    Object* o = all[i];
    if (o->removed() || !o->get<UiRect>() || !o->shown()) continue;
    items.push_back({o, layerOf(*o), i});
  }
  // Within a layer, the order of the game's object list decides. Those indices are unique, so an
  // unstable sort still gives one fixed order.
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; });
}

std::vector<Object*> CanvasDrawer::drawOrder(const Game& game) {
  std::vector<Item> items;
  collect(game, items);
  std::vector<Object*> out;
  for (const Item& i : items) out.push_back(i.object);
  return out;
}

void CanvasDrawer::prepare(const Game& game, SpriteDrawer& sprites, const Canvas& canvas) {
  for (const Object* o : game.objects()) {
    const Sprite* s = o->get<Sprite>();
    // Hidden objects are not skipped, so their sprites are prepared before they are first shown.
    if (o->removed() || !s || !o->get<UiRect>()) continue;
    SDL_FRect box = pixelRect(canvas, *o);
    sprites.prepare(*s, box.w, box.h);
  }
}

void CanvasDrawer::draw(Game& game, const Canvas& canvas) {
  collect(game, items_);
  openLists_.clear();
  double time = game.time();
  for (const Item& item : items_) drawObject(game, *item.object, canvas, time);
  for (Object* o : openLists_)
    widgets_.dropdownList(*o->get<Dropdown>(), pixelRect(canvas, *o), o->get<TextLabel>(), canvas.scale());
}

// An edge pointer takes its place from its target, through the world's camera.
void CanvasDrawer::drawEdgePointer(const Game& game, Object& o, const Canvas& canvas, double time) {
  const EdgePointer& pointer = *o.get<EdgePointer>();
  const Sprite* sprite = o.get<Sprite>();
  const Object* target = pointer.target.get();
  const Object* camera = WorldDrawer::findCamera(game);
  if (!sprite || !target || target->removed() || !target->shown() || !camera) return;
  std::optional<EdgePlacement> place = edgePlacement(target->position().xy(), camera->position().xy(),
                                                     camera->get<Camera>()->halfHeight(), {canvas.width(), canvas.height()},
                                                     pointer.inset);
  if (!place) return;
  Vec2 c = canvas.toPixels(place->at);
  Vec2 size = o.get<UiRect>()->size * canvas.scale();
  sprites_.draw(*sprite, o, {{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}, place->angle, false, 1}, time);
}

void CanvasDrawer::drawObject(const Game& game, Object& o, const Canvas& canvas, double time) {
  if (o.get<EdgePointer>()) {
    drawEdgePointer(game, o, canvas, time);
    return;
  }
  SDL_FRect box = pixelRect(canvas, o);
  float scale = canvas.scale();
  const Sprite* sprite = o.get<Sprite>();
  if (sprite) {
    SpritePlacement at{box, o.worldAngle(), o.mirroredX(), 1};
    const Button* button = o.get<Button>();
    if (button && button->pressed()) {
      at.shade = kPressedShade;
      float w = box.w * kPressedScale, h = box.h * kPressedScale;
      // Shrinks about the centre: at a scale of 0.9, a box 100 wide at x 10 becomes 90 wide at x
      // 15.
      at.rect = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    }
    sprites_.draw(*sprite, o, at, time);
  }
  const TextLabel* label = o.get<TextLabel>();
  // A toggle falls through to the label below, while dropdowns and input fields return because
  // they are handed the label themselves.
  if (const Toggle* t = o.get<Toggle>()) widgets_.toggle(*t, box);
  if (const Dropdown* d = o.get<Dropdown>()) {
    widgets_.dropdown(*d, box, label, scale, sprite != nullptr);
    if (d->open) openLists_.push_back(&o);
    return;  // the label only styles the drop-down's text
  }
  if (const InputField* f = o.get<InputField>()) {
    widgets_.inputField(*f, box, label, scale, sprite != nullptr, time);
    return;
  }
  if (!label) return;
  TextStyle style = labelStyle(*label, scale);
  // A minimum font size above zero selects fitting to the box's width; the size must be settled
  // before the text is drawn.
  const bool oneLine = label->minFontSize > 0;
  if (oneLine) style.pixelSize = fittedPixelSize(text_, label->text, style, box.w, label->minFontSize, scale);
  drawTextInBox(list_, text_, label->text, style, box, label->color.a, !oneLine, o.worldAngle());
}

}  // namespace engine
