#pragma once
// Parts that several prop builders put together.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/physics/collider.h"

namespace engine {
class Game;
class Object;
class Sprite;
}  // namespace engine

namespace zubly::props {

// An object named `name` at `at`, depth `depth`, tagged `tag` when given.
engine::Object& placedProp(engine::Game& game, const char* name, engine::Vec2 at, float depth, const char* tag = nullptr);
// A body that the prop's own code moves (or holds): kinematic, so that it
// meets the triggers of static objects such as the hero's blade. Props with
// a round trigger take addMovingTrigger instead, which makes both.
void movedByCode(engine::Object& o);
// A body physics moves and turns, of `mass` kg.
void looseBody(engine::Object& o, float mass);
// A solid collider on the ground's layer: fighters, shots, crates and the
// ground meet it, and fighters stand on it.
engine::ColliderDef solidOnGround(engine::Game& game, float friction, float restitution = 0);
// A box trigger of `size` on `layer` (circles: addMovingTrigger).
void addTriggerBox(engine::Object& o, engine::Vec2 size, int layer);
// A sprite showing `still`, and `frames` (one view box, `frameSeconds` each)
// while the animator's `parameter` has `value`; adds the animator.
engine::Sprite& animatedSprite(engine::Object& o, const std::string& still, engine::Vec2 size, const char* parameter,
                               int value, std::vector<std::string> frames, float frameSeconds);

}  // namespace zubly::props
