/*
 * Finds the object a pointer press belongs to and hands it to the game, which remembers it by
 * pointer id for the release. A press at a point meets a resume screen first, then any open
 * drop-down list, then the hit test; a press on a known object skips the last two. A press that
 * hits nothing still takes the focus from input fields.
 */
#include "platform/frontend/pointer_router.h"

#include "platform/behaviour.h"
#include "platform/frontend/text_focus.h"
#include "platform/game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/resume_screen.h"
#include "platform/ui/widgets.h"

namespace engine {

// Removed behaviours stay in the object's list, so an object left with only those must count as
// having none.
static bool hasBehaviour(const Object& o) {
  for (const Behaviour* b : o.behaviours())
    if (!b->removed()) return true;
  return false;
}

Object* PointerRouter::hitTest(const Game& game, const Canvas& canvas, Vec2 point) {
  Object* best = nullptr;
  int bestLayer = 0;
  // Objects come in creation order, so ">=" lets the latest made win a tie.
  for (Object* o : game.objects()) {
    const UiRect* rect = o->get<UiRect>();
    if (!rect || !game.takesInput(*o) || !hasBehaviour(*o)) continue;
    if (!canvas.rectOf(*o).contains(point)) continue;
    // The same layer rule as drawing: what is seen on top takes the touch.
    int layer = uiLayer(*o);
    if (!best || layer >= bestLayer) best = o, bestLayer = layer;
  }
  return best;
}

bool PointerRouter::tapOpenList(const Game& game, const Canvas& canvas, Vec2 point) {
  bool taken = false;
  for (Object* o : game.objects()) {
    auto* dropdown = o->get<Dropdown>();
    if (!dropdown || !dropdown->open) continue;
    // A list whose object is hidden or under a held scene closes without using up the tap.
    if (!game.takesInput(*o)) {
      dropdown->open = false;
      continue;
    }
    Rect box = canvas.rectOf(*o);
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(dropdown->options.size()) && chosen < 0; ++i) {
      // Options hang below the box, each as tall as it: with box y 100 and h 20, option 0 has y 80
      // and option 1 has y 60.
      Rect option{box.x, box.y - box.h * static_cast<float>(i + 1), box.w, box.h};
      if (option.contains(point)) chosen = i;
    }
    if (chosen >= 0)
      dropdown->choose(chosen);
    else
      dropdown->open = false;
    // Also set for a tap on the box itself: passed on to press, it would toggle the list open
    // again.
    taken = true;
  }
  return taken;
}

Object* PointerRouter::down(Game& game, const Canvas& canvas, int pointerId, Vec2 point) {
  if (takeResumePress(game)) return nullptr;
  if (tapOpenList(game, canvas, point)) {
    unfocusInputsExcept(game, nullptr);
    return nullptr;
  }
  Object* target = hitTest(game, canvas, point);
  if (!target) {
    unfocusInputsExcept(game, nullptr);
    return nullptr;
  }
  press(game, pointerId, *target);
  return target;
}

void PointerRouter::press(Game& game, int pointerId, Object& target) {
  if (takeResumePress(game)) return;
  unfocusInputsExcept(game, &target);
  if (auto* dropdown = target.get<Dropdown>()) dropdown->open = !dropdown->open;
  game.pointerDown(pointerId, target);
}

void PointerRouter::up(Game& game, int pointerId) { game.pointerUp(pointerId); }

}  // namespace engine
