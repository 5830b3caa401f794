#pragma once
// Draws the world through the scene's camera: every shown object with a
// Sprite and no UiRect, farthest first (larger z first), objects at equal
// depth in creation order, so the nearer one wins an overlapping pixel.
#include <cstddef>
#include <vector>

#include "platform/ui/canvas.h"

namespace engine {

class Game;
class Object;
class SpriteDrawer;

class WorldDrawer {
 public:
  // The first shown object (in creation order) that carries a Camera.
  static const Object* findCamera(const Game& game);

  // Draws into the pixels of `view` (the camera's view fills its height);
  // nothing without a camera.
  void draw(Game& game, SpriteDrawer& sprites, const PixelRect& view);
  // Rasterises the pictures of every world object, shown or hidden, at the
  // size the camera's closest view draws them in a view `pixelsHigh` high.
  static void prepare(const Game& game, SpriteDrawer& sprites, int pixelsHigh);

 private:
  struct Item {
    Object* object;
    float z;
    size_t order;
  };
  std::vector<Item> items_;  // reused from frame to frame
};

}  // namespace engine
