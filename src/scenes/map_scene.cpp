#include "scenes/map_scene.h"

#include "arena/camera.h"
#include "platform/game.h"
#include "platform/services/files.h"
#include "platform/tiled/tiled_map.h"
#include "scenes/map_objects.h"
#include "scenes/prefabs/battle_hud.h"
#include "scenes/prefabs/camera_prefab.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"

namespace zubly {

std::string mapPath(const std::string& mapName) { return std::string(ZUBLY_ASSET_DIR) + "/maps/" + mapName + ".tmj"; }

void registerMapScenes(engine::Game& game) {
  for (const char* name : scenes::kMaps)
    if (engine::fileExists(mapPath(name)))
      game.scenes().add(name, [name](engine::Game& g) { buildMapScene(g, name); });
}

namespace {

void wireCamera(MapContext& c) {
  engine::Object* cam = c.camera.get();
  if (!cam) return;
  auto* behaviour = cam->get<camera>();
  behaviour->who = c.hero;
  behaviour->win = c.hud.win;
  behaviour->gameover = c.hud.gameover;
  behaviour->textwin = c.hud.textwin;
  behaviour->textfalse = c.hud.textfalse;
  behaviour->pobelatext = c.hud.pobelatext;
  behaviour->proigrtext = c.hud.proigrtext;
  behaviour->morecointrue = c.hud.morecointrue;
  behaviour->morecoinfalse = c.hud.morecoinfalse;
  behaviour->canceltext = c.hud.canceltext;
  if (engine::Object* hero = c.hero.get()) cam->setPosition({hero->position().x, hero->position().y, -10});
}

void buildObjects(MapContext& c) {
  const auto& classes = mapObjectClasses();
  for (const engine::TiledLayer& layer : c.map.layers)
    for (const engine::TiledObject& o : layer.objects) {
      auto it = classes.find(o.cls);
      if (it == classes.end()) {
        c.game.log().write("map " + c.map.name + ": object " + std::to_string(o.id) + " has unknown class \"" +
                           o.cls + "\"; skipped");
        continue;
      }
      it->second(c, o);
    }
}

}  // namespace

void buildMapScene(engine::Game& game, const std::string& mapName) {
  buildMapSceneFrom(game, mapPath(mapName), mapName);
}

void buildMapSceneFrom(engine::Game& game, const std::string& path, const std::string& mapName) {
  engine::TiledMap map;
  try {
    map = engine::loadTiledMap(path, mapName);
  } catch (const engine::TiledError& e) {
    game.log().write(e.what());
    game.loadScene(scenes::kMenu);
    return;
  }
  tuning::applyWorldTuning(game.physics());
  MapContext c{game, map, buildBattleHud(game), {}, 0, {}, {}, {}};
  auto lvl = map.properties.find("lvl");
  c.lvl = lvl == map.properties.end() ? 0 : static_cast<int>(lvl->second.asNumber());
  auto background = map.properties.find("background");
  std::string backdrop = background == map.properties.end() ? "art/arena/background.svg" : background->second.asString();
  c.camera = buildBattleCamera(game, backdrop.c_str()).object->ref();
  buildObjects(c);
  wireCamera(c);
}

}  // namespace zubly
