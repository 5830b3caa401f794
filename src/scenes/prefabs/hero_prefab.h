#pragma once
// Builds the hero of a battle map: the hero object (tag "hero") with its
// body, collider, animated sprite, audio source, the `hero` behaviour and a
// ground-probe marker at its feet, plus the loadout's gun and hat objects,
// which are objects of their own (hidden) that the hero carries.
#include <array>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"
#include "state/loadout.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

class hero;

struct HeroPrefabDef {
  engine::Vec3 position{0, 0, -1};  // scene position, kept when `lvl` is not 1 to 5
  int lvl = 0;                      // battle map number
  engine::ObjectRef firebtn, jumpbtn, btnleft, btnright;
  engine::ObjectRef camera;  // carries the engine::Camera that the hero zooms
  engine::ObjectTemplate waterwool;
};

struct HeroParts {
  engine::Object* object = nullptr;
  hero* behaviour = nullptr;
  engine::Object* groundCheck = nullptr;
  engine::Object* marker = nullptr;                        // the arrow over the hero's head
  engine::Object* reload = nullptr;                        // the reload mark beside the head, shown by the guns
  std::array<engine::Object*, loadout::kGunCount> guns{};  // in the loadout's order
  std::array<engine::Object*, loadout::kHatCount> hats{};
};

// Clips come from the game's clip library by the names "damage", "splash",
// "dead", "starsound" and "endstarsound".
HeroParts buildHero(engine::Game& game, const HeroPrefabDef& def);

}  // namespace zubly
