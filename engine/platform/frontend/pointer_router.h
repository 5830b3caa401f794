#pragma once
// Turns pointer presses at canvas points into presses of screen objects. A
// press goes to the topmost shown UI object under it that has a behaviour and
// takes input (while the scene is held, only overlay objects do)
// (highest UiRect layer, then the latest made); its release reaches the same
// object wherever the pointer is then (engine::Game routes ups by id).
// Drop-downs and input fields get their tap handling here too.
#include <optional>

#include "platform/math.h"

namespace engine {

class Canvas;
class Dropdown;
class Game;
class Object;

class PointerRouter {
 public:
  // A pointer went down at `point` (canvas units). Returns the object that
  // took the press, if any.
  Object* down(Game& game, const Canvas& canvas, int pointerId, Vec2 point);
  void up(Game& game, int pointerId);
  // Presses a known object directly (keys, automation), with the same focus
  // and drop-down rules as a tap on it.
  void press(Game& game, int pointerId, Object& target);

  // The object a press at `point` would reach, ignoring open drop-down lists.
  static Object* hitTest(const Game& game, const Canvas& canvas, Vec2 point);

 private:
  // An open drop-down's list lies over everything: a tap on an option chooses
  // it, any other tap only closes the list. Returns whether the tap was taken.
  static bool tapOpenList(const Game& game, const Canvas& canvas, Vec2 point);
};

}  // namespace engine
