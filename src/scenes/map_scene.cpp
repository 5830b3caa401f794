#include "scenes/map_scene.h"

#include <filesystem>
#include <limits>

#include "arena/camera.h"
#include "arena/chest_tally.h"
#include "arena/first_battle_hints.h"
#include "platform/game.h"
#include "platform/log.h"
#include "platform/physics/body.h"
#include "platform/tiled/tiled_map.h"
#include "rewards/adcontrol.h"
#include "scenes/map_art.h"
#include "scenes/map_limits.h"
#include "scenes/map_objects.h"
#include "scenes/narrow_screen.h"
#include "scenes/prefabs/ad_service_prefab.h"
#include "scenes/prefabs/battle_hud.h"
#include "scenes/prefabs/battle_intro.h"
#include "scenes/prefabs/bot_prefab.h"
#include "scenes/prefabs/camera_prefab.h"
#include "scenes/prefabs/first_battle_hints_prefab.h"
#include "scenes/prefabs/health_display.h"
#include "scenes/prefabs/pause_screen.h"
#include "scenes/prefabs/tuning.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "state/vocabulary.h"

namespace zubly {

std::string mapPath(const std::string& mapName) { return std::string(kMapsFolder) + "/" + mapName + ".tmj"; }

std::string registerMapFile(engine::Game& game, const std::string& path, Hints hints) {
  std::string name = std::filesystem::path(path).stem().string();
  // A file of the player's own, from where the game was started: made
  // absolute so that it is not taken for an asset name.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  std::string file = ec ? path : absolute.lexically_normal().string();
  game.scenes().add(name, [file, name, hints](engine::Game& g) { buildMapSceneFrom(g, file, name, hints); });
  return name;
}

std::vector<std::string> existingMaps(const engine::Assets& assets) {
  std::vector<std::string> maps;
  for (const char* name : scenes::kMaps)
    if (assets.has(mapPath(name))) maps.emplace_back(name);
  return maps;
}

void registerMapScenes(engine::Game& game, Hints hints) {
  for (const std::string& name : existingMaps(game.services().assets)) {
    game.scenes().add(name, [name, hints](engine::Game& g) { buildMapScene(g, name, hints); });
    game.scenes().check(name, [name](engine::Game& g) { return mapProblem(g.services().assets, name); });
  }
}

std::string mapProblem(const engine::Assets& assets, const std::string& mapName) {
  try {
    engine::loadTiledMap(assets, mapPath(mapName), mapName);
    return {};
  } catch (const engine::TiledError& e) {
    return e.what();
  }
}

namespace {

// Objects named "bot" and "bot2" become the camera's `bot` and `bot2`.
using BuiltBots = std::map<std::string, engine::ObjectRef>;

void wireCamera(MapContext& c, const BuiltBots& bots) {
  engine::Object* cam = c.camera.get();
  if (!cam) return;
  auto* behaviour = cam->get<camera>();
  behaviour->who = c.hero;
  if (auto it = bots.find("bot"); it != bots.end()) behaviour->bot = it->second;
  if (auto it = bots.find("bot2"); it != bots.end()) behaviour->bot2 = it->second;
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

engine::ObjectRef portalNamed(const MapContext& c, const char* name) {
  auto it = c.portals.find(name);
  return it == c.portals.end() ? engine::ObjectRef{} : it->second;
}

void buildHints(MapContext& c) {
  buildFirstBattleHints(c.game, {.hero = c.hero,
                                 .portal = portalNamed(c, "portal"),
                                 .portal2 = portalNamed(c, "portal2"),
                                 .fireButton = c.hud.firebtn,
                                 .win = c.hud.win,
                                 .gameover = c.hud.gameover});
}

void buildObjects(MapContext& c) {
  const auto& classes = mapObjectClasses();
  for (const engine::TiledLayer& layer : c.map.layers)
    for (const engine::TiledObject& o : layer.objects) {
      auto it = classes.find(o.cls);
      if (it == classes.end()) {
        c.game.log().write("map " + c.map.name + ": object " + std::to_string(o.id) + " has unknown class \"" +
                           engine::printable(o.cls) + "\"; skipped");
        continue;
      }
      if (engine::Object* made = it->second(c, o)) c.built[o.id] = made->ref();
    }
}

// What the game can hold and step (map_limits.h): the object count before
// anything is built, the moving bodies once everything is. A map beyond
// either is refused with a message naming it.
void refuse(const engine::TiledMap& map, size_t n, const char* what, size_t most) {
  throw engine::TiledError("map " + map.name + ": holds " + std::to_string(n) + " " + what + "; at most " +
                           std::to_string(most) + " are allowed");
}

// Objects with a body of their own that moves: objects attach (and make
// their Box2D bodies) only when first shown, so the components are counted.
size_t movingBodies(const engine::Game& game) {
  size_t n = 0;
  for (const engine::Object* o : game.objects())
    if (const auto* body = o->get<engine::Body>(); body && !o->removed()) n += body->type() != engine::BodyType::Static;
  return n;
}

void checkObjectCount(const engine::TiledMap& map) {
  size_t objects = 0;
  for (const engine::TiledLayer& layer : map.layers) objects += layer.objects.size();
  if (objects > map_limits::kMaxObjects) refuse(map, objects, "objects", map_limits::kMaxObjects);
}

// The bots chase the hero and seek the portals, so they come after both.
BuiltBots buildBots(MapContext& c) {
  BuiltBots built;
  for (const engine::TiledObject* o : c.bots) {
    BotPrefabDef def;
    def.name = o->name.empty() ? "bot" : o->name;
    engine::Vec2 at = c.map.centreOf(*o);
    def.position = {at.x, at.y, -1};
    def.lvl = c.lvl;
    def.color = o->string("color", "red");
    def.hero = c.hero;
    def.portal = portalNamed(c, "portal");
    def.portal2 = portalNamed(c, "portal2");
    engine::ObjectRef bot = buildBot(c.game, def).object->ref();
    buildBotHealth(c.game, bot, def.color);
    built[def.name] = bot;
    c.built[o->id] = bot;
  }
  return built;
}

}  // namespace

void buildMapScene(engine::Game& game, const std::string& mapName, Hints hints) {
  buildMapSceneFrom(game, mapPath(mapName), mapName, hints);
}

void buildMap(engine::Game& game, const engine::TiledMap& map, Hints hints) {
  checkObjectCount(map);
  const size_t movingBefore = movingBodies(game);
  const int lvl = map.wholeProperty("lvl", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  tuning::applyWorldTuning(game.physics());
  noteNarrowScreen(game);
  buildAdService(game);
  // A battle has no banner: the control buttons lie where it would go.
  if (Adcontrol* ads = Adcontrol::instance(game); ads && ads->bannerShown()) ads->StopBannerAd();
  MapContext c{.game = game, .map = map, .hud = buildBattleHud(game), .art = mapArtOf(map, game.log()), .lvl = lvl};
  c.camera = buildBattleCamera(game, c.art.background.c_str()).object->ref();
  c.camera->add<ChestTally>().lines = c.hud.chestlines;
  buildReadyBoard(game);
  buildPausedScreen(game);
  buildObjects(c);
  if (engine::Object* health = c.hud.health.get()) showHeroHealth(*health, c.hero);
  BuiltBots bots = buildBots(c);
  for (const auto& step : c.afterBuild) step(c);
  wireCamera(c, bots);
  if (hints == Hints::Offered && !battleFinished(game)) buildHints(c);
  if (size_t moving = movingBodies(game) - movingBefore; moving > map_limits::kMaxMovingBodies)
    refuse(map, moving, "moving bodies (crates, props and fighters)", map_limits::kMaxMovingBodies);
}

void buildMapSceneFrom(engine::Game& game, const std::string& path, const std::string& mapName, Hints hints) {
  // A map the game cannot take is refused whole, wherever the fault lies
  // (reading, limits, or one object's builder): the log names it and the
  // game goes back to the menu, whose load clears anything already built.
  // The fee held for the battle is spent once it stands, and comes back
  // when it cannot be built.
  try {
    buildMap(game, engine::loadTiledMap(game.services().assets, path, mapName), hints);
  } catch (const engine::TiledError& e) {
    game.log().write(e.what());
    giveHeldFeeBack(saveFilesOf(game), game.log(), "the battle map could not be built");
    game.loadScene(scenes::kMenu);
    return;
  }
  releaseHeldFee(saveFilesOf(game), game.log());
}

}  // namespace zubly
