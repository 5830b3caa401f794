#pragma once
// Draws the screen-space objects (those with a UiRect) over the world: in UI
// layer order, then creation order. An object's layer is the highest UiRect
// layer on it and its parents, so a panel's contents stay above what the
// panel covers. Each object shows its Sprite (sized to its UiRect, darker
// and slightly smaller while its Button is pressed), its widget look and its
// TextLabel, both turned by the object's world rotation about z. An
// EdgePointer is drawn at its own place, from its target.
// Open drop-down lists are drawn last, over everything.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

class Canvas;
class DrawList;
class Game;
class Object;
class SpriteDrawer;
class TextRenderer;
class WidgetDrawer;

class CanvasDrawer {
 public:
  static constexpr float kPressedShade = 0.72f;  // colour multiplier
  static constexpr float kPressedScale = 0.94f;  // size multiplier

  CanvasDrawer(DrawList& list, SpriteDrawer& sprites, TextRenderer& text, WidgetDrawer& widgets)
      : list_(list), sprites_(sprites), text_(text), widgets_(widgets) {}

  void draw(Game& game, const Canvas& canvas);
  // Rasterises the pictures of every UI object, shown or hidden, at the
  // size the canvas draws them.
  static void prepare(const Game& game, SpriteDrawer& sprites, const Canvas& canvas);

  // Shown UI objects in drawing order (bottom first).
  static std::vector<Object*> drawOrder(const Game& game);
  static int layerOf(const Object& o);

 private:
  struct Item {
    Object* object;
    int layer;
    size_t order;
  };
  static void collect(const Game& game, std::vector<Item>& items);
  void drawObject(const Game& game, Object& o, const Canvas& canvas, double time);
  void drawEdgePointer(const Game& game, Object& o, const Canvas& canvas, double time);

  DrawList& list_;
  SpriteDrawer& sprites_;
  TextRenderer& text_;
  WidgetDrawer& widgets_;
  std::vector<Item> items_;  // reused from frame to frame
  std::vector<Object*> openLists_;
};

}  // namespace engine
