#pragma once
// The static pieces of a battle map, made from the map's objects: platforms,
// water, "nojump" pieces, stars, crates, hazards, bot jump markers and the
// step blocks. Sizes and positions are world units (the map's centre and size);
// the pictures are the map's own (MapArt).
#include <string>

#include "platform/math.h"
#include "scenes/map_art.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

struct Piece {
  engine::Vec2 centre;
  engine::Vec2 size;
  std::string name;
  std::string art;  // "wide", "small" or "none" for platforms
};

engine::Object& makePlatform(engine::Game& game, const Piece& p, const MapArt& art);
engine::Object& makeWater(engine::Game& game, const Piece& p, const MapArt& art);
// Solid while off screen; the battle camera switches its box off in view.
engine::Object& makeNoJump(engine::Game& game, const Piece& p);
engine::Object& makeStar(engine::Game& game, engine::Vec2 at);
engine::Object& makeBox(engine::Game& game, const Piece& p);
// A hazard tagged "enemy": fighters are hurt and knocked up by its touch.
engine::Object& makeHazard(engine::Game& game, const Piece& p, const MapArt& art);
// "jumppointleft" / "jumppointright": trigger markers for the bots.
engine::Object& makeJumpPoint(engine::Game& game, const Piece& p, const char* tag);
// "JumperBasic": a step block that throws a bot up on touch.
engine::Object& makeJumper(engine::Game& game, const Piece& p);

}  // namespace zubly
