#pragma once
// A portal with its five pickup templates ("gun1portal" ... "gun7portal").
#include "platform/math.h"

namespace engine {
class Game;
class Object;
}

namespace zubly {

engine::Object& makePortal(engine::Game& game, const char* name, engine::Vec2 at);

}  // namespace zubly
