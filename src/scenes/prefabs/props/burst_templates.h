#pragma once
// The small pieces that props burst into: drops of blood, coins and water
// drops. Each copy leaps off at a random speed, falls through everything and
// is removed after its lifetime, so a long battle never piles them up.
#include "platform/math.h"
#include "platform/object_template.h"

namespace engine {
class Game;
}

namespace zubly::props {

// A piece named `name` drawn with `art` at `size`, removed `life` s after it is made.
engine::ObjectTemplate burstPiece(engine::Game& game, const char* name, const char* art, engine::Vec2 size, double life);
engine::ObjectTemplate blood(engine::Game& game);
engine::ObjectTemplate jumpcoin(engine::Game& game);
engine::ObjectTemplate waterwool(engine::Game& game);

}  // namespace zubly::props
