#pragma once
// Builds a bot of a battle map: the bot object (tag "bot") with its body,
// collider, animated sprite in the bot's colour, audio source and the `bot`
// behaviour, and as its children a ground-probe marker at its feet, the
// loadout's guns (gun7 a spinning blade that hurts by touch) and hats and
// the marker shown after its death, all hidden at first.
#include <array>
#include <string>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "state/loadout.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

class bot;

struct BotPrefabDef {
  std::string name = "bot";
  engine::Vec3 position{0, 0, -1};  // scene position, kept when `lvl` is not 1 to 5
  int lvl = 0;                      // battle map number
  std::string color = "red";        // "red" or "green": picks the art
  engine::ObjectRef hero, portal, portal2;
};

struct BotParts {
  engine::Object* object = nullptr;
  bot* behaviour = nullptr;
  engine::Object* groundCheck = nullptr;
  engine::Object* plusone = nullptr;
  std::array<engine::Object*, loadout::kGunCount> guns{};  // in the loadout's order
  std::array<engine::Object*, loadout::kHatCount> hats{};
};

// Shots come from the bots' gun templates; clips from the game's clip
// library ("gun1boom", "gun3boom", "gun4boom", "gun5boom1", "gun5boom2",
// "botswing", "damage", "splash", "dead", "starsound", "endstarsound").
BotParts buildBot(engine::Game& game, const BotPrefabDef& def);

}  // namespace zubly
