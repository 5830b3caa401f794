#pragma once
// A portal with a pickup template for each of the loadout's guns
// ("gun1portal" ... "gun7portal").
#include "platform/math.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

engine::Object& makePortal(engine::Game& game, const char* name, engine::Vec2 at);

}  // namespace zubly
