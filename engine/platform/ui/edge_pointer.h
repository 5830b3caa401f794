#pragma once
// A screen object that points from the edge of the screen towards a world
// object out of view: while its target is off screen it is drawn where the
// line from the screen's centre to the target leaves the screen, `inset`
// in from the edge, turned to point at it (its art pointing right, to +x);
// while the target is in view, hidden or gone it is not drawn. Its UiRect
// gives its size; its own position is not used.
#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace engine {

class EdgePointer final : public Component {
 public:
  explicit EdgePointer(ObjectRef target = {}, float inset = 60) : target(target), inset(inset) {}
  ObjectRef target;
  float inset;  // canvas units from the screen's edge to the pointer's centre
};

struct EdgePlacement {
  Vec2 at;      // canvas units from the screen's centre, y up
  float angle;  // degrees counter-clockwise from +x
};

// Where the pointer goes for a target at `target` (world units) seen from
// `eye` with the view's half-height `viewSize` on a canvas of `canvasSize`
// canvas units; none while the target is inside the view.
std::optional<EdgePlacement> edgePlacement(Vec2 target, Vec2 eye, float viewSize, Vec2 canvasSize, float inset);

}  // namespace engine
