#pragma once
// Wiring shared by the hero's and the bots' prefabs: both fighters carry the
// loadout's guns and hats and react to hits with the same five clips.
#include <array>
#include <string>

#include "platform/audio/clip_library.h"
#include "platform/object.h"
#include "state/loadout.h"

namespace engine {
class Game;
}

namespace zubly {

class FighterCore;

// The hidden gun and hat objects that a fighter carries, one per loadout
// entry, named and drawn as the loadout says.
struct CarriedObjects {
  std::array<engine::Object*, loadout::kGunCount> guns{};
  std::array<engine::Object*, loadout::kHatCount> hats{};
};
// Children of `parent`, or objects of their own when it is null.
CarriedObjects buildCarried(engine::Game& game, engine::Object* parent);
// One of them, hidden, as its row says.
engine::Object& carriedGun(engine::Game& game, const loadout::Gun& gun, engine::Object* parent);
engine::Object& carriedHat(engine::Game& game, const loadout::Hat& hat, engine::Object* parent);

// The animated sprite of a fighter: stand, run and dead frames named
// "art/<base>stand.svg", "<base>run1" ... "<base>run4", "<base>dead".
void addFighterSprite(engine::Object& o, const std::string& base, engine::Vec2 size);

// A fighter's upright body: a box with its lower corners cut off, so the
// feet slide over the seams between platform pieces. Sizes in m, mass in kg;
// the gravity scale multiplies the world's gravity for this body.
struct FighterBodyDef {
  float mass = 1, width = 0.44f, height = 0.6f, cornerCut = 0.06f, friction = 0;
  int layer = 0;
  float gravityScale = 1;
};
void addFighterBody(engine::Object& o, const FighterBodyDef& def);

// A fighter's object: tag, place, animated sprite, body, audio source, and
// the ground-probe marker at its feet as a child.
struct FighterObjectDef {
  std::string name;
  const char* tag = "";
  engine::Vec3 position;
  std::string art;          // base of the sprite's frames, as for addFighterSprite
  engine::Vec2 spriteSize;  // m
  FighterBodyDef body;
  float feetY = 0;  // m: the marker's height below the centre (negative)
};
struct FighterObject {
  engine::Object* object = nullptr;
  engine::Object* groundCheck = nullptr;
};
FighterObject buildFighterObject(engine::Game& game, const FighterObjectDef& def);

// The fighter's references to the objects it carries.
void wireCarried(FighterCore& f, const CarriedObjects& carried);
// The five clips of hits, stars, water and death from the library.
void wireHitClips(FighterCore& f, const engine::ClipLibrary& clips);

}  // namespace zubly
