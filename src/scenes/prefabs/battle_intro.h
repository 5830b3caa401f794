#pragma once
// The battle's intro, seen during the 1.5 s freeze at the start: a "ready"
// board over the arena (captioned in the stored language) that flies up out
// of view 2.3 s after the start, and a runner that races to a finish flag
// on the ground while the camera draws in. Both end by themselves.
#include "platform/math.h"
#include "platform/object_ref.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

// The board with its caption; a `tablecanvasshow` on the canvas.
engine::Object& buildReadyBoard(engine::Game& game);

// The runner and its flag on the ground from `from` to `to` (the bottom
// ends of the map's "intro" piece: the runner starts at `from`), drawing in
// the view of `camera`.
engine::Object& buildRunToFlag(engine::Game& game, engine::Vec2 from, engine::Vec2 to, const engine::ObjectRef& camera);

}  // namespace zubly
