#pragma once
// The spawn rule that every burst, blast and splash of the map props shares:
// each copy of a template is made at the spawning object's position with y
// lowered by 0.2, at a depth of its kind, with no rotation. All copies of one
// burst land on the same point; the templates' own behaviours spread them.
#include "platform/math.h"
#include "platform/object_template.h"

namespace engine {
class Object;
}

namespace zubly::burst {

inline constexpr float kDrop = 0.2f;          // m below the spawner
inline constexpr float kPieceDepth = -0.3f;   // blood, coins and fragments
inline constexpr float kSplashDepth = -2.3f;  // water splashes

// Makes `count` copies of `piece` from `spawner` by the rule above. A
// template left empty makes none.
void spawnCopies(engine::Object& spawner, const engine::ObjectTemplate& piece, int count, float depth);
// A prop that bursts: `count` copies of `piece` at the pieces' depth, then the
// prop is removed at the end of the frame.
void burstAway(engine::Object& prop, const engine::ObjectTemplate& piece, int count);

}  // namespace zubly::burst
