#pragma once
// Builders of the props of the battle maps, one per prop. Each makes the
// prop's object at `at` (world units) with its picture, collider, body,
// sounds, templates and behaviour, and returns the object; references to
// other map objects (markers) are set by the caller on the behaviour.
#include <string>

#include "platform/math.h"
#include "platform/object_ref.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly::props {

engine::Object& makeBird(engine::Game& game, engine::Vec2 at);             // bird2
engine::Object& makeFlyingBird(engine::Game& game, engine::Vec2 at);       // birdfly; its `flag` is set by the caller
engine::Object& makePig(engine::Game& game, engine::Vec2 at, bool check);  // pig; `flag`, `flag2` by the caller
engine::Object& makeChest(engine::Game& game, engine::Vec2 at);            // sunduck
engine::Object& makeBarrel(engine::Game& game, engine::Vec2 at);           // bochka
engine::Object& makeDuck(engine::Game& game, engine::Vec2 at);             // Jumper
engine::Object& makeBall(engine::Game& game, engine::Vec2 at);             // bigball
// A swim ring tagged "active": what a Jumper collects when it rolls or is
// pushed into the duck's reach.
engine::Object& makeRing(engine::Game& game, engine::Vec2 at);
engine::Object& makeSun(engine::Game& game, engine::Vec2 at, engine::ObjectRef camera);
engine::Object& makeFog(engine::Game& game, engine::Vec2 at);  // tuman
// listok; `art` is a path under assets/ and `size` its drawn size (a leaf
// when empty or zero).
engine::Object& makeLeaf(engine::Game& game, engine::Vec2 at, engine::Vec2 size, const std::string& art);
// melnica at the rotor's hub, with its tower below.
engine::Object& makeWindmill(engine::Game& game, engine::Vec2 hub);
engine::Object& makeWheel(engine::Game& game, engine::Vec2 at);  // wheell

// A turning flag for the pig: an unseen trigger tagged "flag".
engine::Object& makeFlag(engine::Game& game, engine::Vec2 at, engine::Vec2 size);
// A plain position marker (a flying bird's destination): nothing but a place.
engine::Object& makeMarker(engine::Game& game, engine::Vec2 at);

}  // namespace zubly::props
