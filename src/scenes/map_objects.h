#pragma once
// The one list from the classes of a map's objects to what they become.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "platform/tiled/tiled_map.h"
#include "scenes/map_art.h"
#include "scenes/prefabs/battle_hud.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

// What the builders of one map share while it is being built.
struct MapContext {
  engine::Game& game;
  const engine::TiledMap& map;
  BattleHud hud;
  MapArt art;
  engine::ObjectRef camera;
  int lvl = 0;
  engine::ObjectRef hero;
  std::map<std::string, engine::ObjectRef> portals;  // by object name
  std::vector<const engine::TiledObject*> bots;      // made after the rest
  std::map<int, engine::ObjectRef> built;            // by Tiled object id
  // Steps that need every object built first (references to objects that
  // come later in the file); run in order once the map is complete.
  std::vector<std::function<void(MapContext&)>> afterBuild;

  // The built object that the object reference `property` of `o` names;
  // none when the property is absent or names nothing that was built.
  engine::ObjectRef referenced(const engine::TiledObject& o, const char* property) const;
};

// Builds one object of the map; returns what it made (none when it is made
// later, as the bots are).
using MapObjectBuilder = std::function<engine::Object*(MapContext&, const engine::TiledObject&)>;

// Class name -> builder. Classes not listed are reported and skipped.
const std::map<std::string, MapObjectBuilder>& mapObjectClasses();
// The names of those classes, in the list's order.
const std::vector<std::string>& mapObjectClassNames();

}  // namespace zubly
