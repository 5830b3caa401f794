#pragma once
// The one list from the classes of a map's objects to what they become.
#include <functional>
#include <map>
#include <string>

#include "platform/object_ref.h"
#include "platform/tiled/tiled_map.h"
#include "scenes/prefabs/battle_hud.h"

namespace engine {
class Game;
}

namespace zubly {

// What the builders of one map share while it is being built.
struct MapContext {
  engine::Game& game;
  const engine::TiledMap& map;
  BattleHud hud;
  engine::ObjectRef camera;
  int lvl = 0;
  engine::ObjectRef hero;
  std::map<std::string, engine::ObjectRef> portals;  // by object name
  std::vector<const engine::TiledObject*> bots;      // made after the rest
};

using MapObjectBuilder = std::function<void(MapContext&, const engine::TiledObject&)>;

// Class name -> builder. Classes not listed are reported and skipped.
const std::map<std::string, MapObjectBuilder>& mapObjectClasses();

}  // namespace zubly
