#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <set>

#include "arena/Jumper.h"
#include "arena/birdfly.h"
#include "arena/camera.h"
#include "arena/pig.h"
#include "fighters/bot.h"
#include "fighters/hero.h"
#include "fighters/hero_spawn.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/desktop_services.h"
#include "platform/tiled/tiled_map.h"
#include "scenes/map_art.h"
#include "scenes/map_limits.h"
#include "scenes/map_objects.h"
#include "scenes/map_scene.h"
#include "scenes/scene_list.h"
#include "sim/battle_runner.h"
#include "state/vocabulary.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct MapFixture : ::testing::Test {
  zubly::test::TempFolder folder{"zubly-map"};
  fs::path dir = folder.path();
  std::unique_ptr<engine::Game> game;

  void SetUp() override {
    engine::Services s;
    s.assets = zubly::test::sourceAssets();
    s.dataFolder = std::make_shared<engine::FixedDataFolder>(dir.string());
    game = std::make_unique<engine::Game>(s, 9);
    game->log().setEcho(false);
    zubly::registerScenes(*game);
  }
  // Builds a map from `json` as scene `name`.
  void build(const std::string& name, const std::string& json) {
    fs::path file = dir / (name + ".tmj");
    std::ofstream(file) << json;
    game->scenes().add(name, [file, name](engine::Game& g) { zubly::buildMapSceneFrom(g, file.string(), name); });
    game->loadSceneNow(name);
  }
  bool logged(const std::string& part) {
    for (const std::string& line : game->log().lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  int named(const std::string& name) {
    int n = 0;
    for (engine::Object* o : game->objects()) n += o->name() == name;
    return n;
  }
};

// Every battle map that exists, each built as the game builds it.
struct EveryMap : MapFixture, ::testing::WithParamInterface<std::string> {};

}  // namespace

TEST_P(EveryMap, BuildsTheArenaTheHeroTheCameraAndThePortals) {
  const std::string map = GetParam();
  ASSERT_TRUE(game->scenes().has(map));
  game->loadSceneNow(map);
  EXPECT_EQ(game->countWithTag(zubly::tags::kHero), 1);
  engine::Object* cam = game->findWithTag(zubly::tags::kMainCamera);
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(cam->get<zubly::camera>(), nullptr);
  EXPECT_EQ(named("portal"), 1);
  EXPECT_EQ(named("portal2"), 1);
  EXPECT_GE(game->countWithTag(zubly::tags::kWater), 1);
  EXPECT_GE(game->countWithTag(zubly::tags::kNoJump), 1);
  EXPECT_GE(game->countWithTag(zubly::tags::kStar), 1);
  EXPECT_GE(game->countWithTag(zubly::tags::kEnemy), 1);
  for (const char* control : {"btnleft", "btnright", "jumpbtn", "reloadgun", "win", "gameover", "canceltext"})
    EXPECT_EQ(named(control), 1) << control;
  // Nothing in the map is of a class the game does not know.
  for (const std::string& line : game->log().lines()) EXPECT_EQ(line.find("unknown class"), std::string::npos) << line;

  // The hero hangs in the spawn band of its map, then lands below it on
  // ground and stays out of the water; each portal offers a pickup from the
  // first frame.
  engine::Object* hero = game->findWithTag(zubly::tags::kHero);
  ASSERT_NE(hero, nullptr);
  const std::optional<zubly::SpawnArea> band = zubly::heroSpawnArea(hero->get<zubly::hero>()->lvl);
  ASSERT_TRUE(band) << "the map names no spawn band (lvl)";
  game->frames(240);
  ASSERT_NE(game->findWithTag(zubly::tags::kHero), nullptr);
  const zubly::hero& h = *hero->get<zubly::hero>();
  EXPECT_FALSE(h.isDead());
  EXPECT_TRUE(h.gr) << "standing on ground";
  EXPECT_GE(hero->position().x, band->xFrom - 0.5f);
  EXPECT_LE(hero->position().x, band->xTo + 0.5f);
  EXPECT_LT(hero->position().y, band->y);
  int pickups = 0;
  for (engine::Object* o : game->objects()) pickups += o->name().find("portal(Clone)") != std::string::npos;
  EXPECT_EQ(pickups, 2);
  // The camera has found the hero.
  EXPECT_NEAR(cam->position().x, hero->position().x, 0.5f);
}

// The map's file as the map scene reads it.
engine::TiledMap mapFile(const std::string& map) {
  return engine::loadTiledMap(zubly::test::sourceAssets(), zubly::mapPath(map), map);
}

std::vector<const engine::TiledObject*> ofClass(const engine::TiledMap& m, const std::string& cls) {
  std::vector<const engine::TiledObject*> out;
  for (const engine::TiledLayer& l : m.layers)
    for (const engine::TiledObject& o : l.objects)
      if (o.cls == cls) out.push_back(&o);
  return out;
}

// The hero's and the bots' table of spawn bands is the one source; the map's
// "spawn" rectangle, which an editor shows, must draw that same band.
TEST_P(EveryMap, TheSpawnRectangleIsTheBandOfItsLvl) {
  const engine::TiledMap m = mapFile(GetParam());
  const int lvl = static_cast<int>(m.properties.at("lvl").asNumber());
  const std::optional<zubly::SpawnArea> band = zubly::heroSpawnArea(lvl);
  ASSERT_TRUE(band) << "lvl " << lvl;
  const auto spawns = ofClass(m, "spawn");
  ASSERT_EQ(spawns.size(), 1u);
  const engine::Vec2 left = m.toWorld(spawns[0]->x, spawns[0]->y);
  const engine::Vec2 right = m.toWorld(spawns[0]->x + spawns[0]->width, spawns[0]->y + spawns[0]->height);
  EXPECT_NEAR(left.x, band->xFrom, 0.01f);
  EXPECT_NEAR(right.x, band->xTo, 0.01f);
  EXPECT_NEAR(m.centreOf(*spawns[0]).y, band->y, 0.01f);
  EXPECT_EQ(ofClass(m, "portal").size(), 2u);
}

// Every object reference in the file names an object the map builds, and
// the props that move to markers end up holding live ones.
TEST_P(EveryMap, EveryObjectReferenceResolves) {
  const engine::TiledMap m = mapFile(GetParam());
  const auto& classes = zubly::mapObjectClasses();
  int references = 0;
  for (const engine::TiledLayer& l : m.layers)
    for (const engine::TiledObject& o : l.objects) {
      EXPECT_TRUE(classes.count(o.cls)) << "object " << o.id << " of unknown class " << o.cls;
      for (const auto& [name, p] : o.properties) {
        if (p.type != "object") continue;
        ++references;
        const engine::TiledObject* target = m.findObject(static_cast<int>(p.asNumber()));
        ASSERT_NE(target, nullptr) << "object " << o.id << " property " << name;
        EXPECT_TRUE(classes.count(target->cls)) << "object " << o.id << " refers to class " << target->cls;
      }
    }
  EXPECT_GT(references, 0);
  game->loadSceneNow(GetParam());
  int movers = 0;
  for (engine::Object* o : game->objects()) {
    if (auto* p = o->get<zubly::pig>()) {
      ++movers;
      for (const engine::ObjectRef* marker : {&p->flag, &p->flag2}) {
        ASSERT_TRUE(marker->get()) << "a pig's marker";
        EXPECT_TRUE(marker->get()->hasTag(zubly::tags::kFlag)) << "the pig turns only at a flag";
      }
      EXPECT_NE(p->flag.get(), p->flag2.get());
    }
    if (auto* b = o->get<zubly::birdfly>()) {
      ++movers;
      EXPECT_TRUE(b->flag.get()) << "a flying bird's marker";
    }
  }
  EXPECT_GT(movers, 0);
}

// Each map dresses itself with every family of props, hazards tagged
// "enemy", and art of its own that exists.
TEST_P(EveryMap, CarriesEveryFamilyOfPropsAndItsOwnArt) {
  const engine::TiledMap m = mapFile(GetParam());
  const std::vector<std::vector<std::string>> families = {{"bird2", "birdfly", "pig", "sunduck"},
                                                          {"bochka"},
                                                          {"Jumper", "bigball"},
                                                          {"sun", "tuman", "listok", "melnica", "wheell"},
                                                          {"enemy"}};
  for (const auto& family : families) {
    size_t n = 0;
    for (const std::string& cls : family) n += ofClass(m, cls).size();
    EXPECT_GT(n, 0u) << "none of " << testing::PrintToString(family);
  }
  EXPECT_EQ(ofClass(m, "sunduck").size(), 1u) << "one chest a map";
  engine::Log log;
  const zubly::MapArt art = zubly::mapArtOf(m, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  for (const std::string* path :
       {&art.background, &art.platformEnd, &art.platformMid, &art.platformSmall, &art.water, &art.hazard})
    EXPECT_TRUE(zubly::test::sourceAssets().has(*path)) << *path;
  for (const engine::TiledObject* leaf : ofClass(m, "listok")) {
    if (!leaf->property("art")) continue;
    const std::string path = zubly::assetPathOfMapFile(leaf->string("art", ""));
    EXPECT_TRUE(zubly::test::sourceAssets().has(path)) << "object " << leaf->id << ": " << path;
  }
}

// Where a map has rubber ducks it has swim rings that play can bring to
// them: shoved along its platform towards its nearest duck at a fighter's
// run, each ring rolls into the duck's reach and is collected.
TEST_P(EveryMap, ASwimRingShovedTowardsItsDuckIsCollected) {
  game->loadSceneNow(GetParam());
  std::vector<engine::Object*> ducks, rings;
  for (engine::Object* o : game->objects()) {
    if (o->get<zubly::Jumper>()) ducks.push_back(o);
    if (o->hasTag(zubly::tags::kActive)) rings.push_back(o);
  }
  if (ducks.empty()) GTEST_SKIP() << "no duck on this map";
  ASSERT_FALSE(rings.empty()) << "ducks but no swim ring";
  game->frames(30);                                                    // the rings settle where the map puts them
  std::vector<std::pair<engine::ObjectRef, engine::ObjectRef>> pairs;  // ring, duck
  for (engine::Object* ring : rings) {
    const engine::Vec2 at = ring->position().xy();
    engine::Object* duck = *std::min_element(ducks.begin(), ducks.end(), [&](engine::Object* a, engine::Object* b) {
      return (a->position().xy() - at).length() < (b->position().xy() - at).length();
    });
    const float towards = duck->position().x > at.x ? 1.0f : -1.0f;
    ring->get<engine::Body>()->setVelocity({towards * zubly::hero::kRunSpeed, 0});
    pairs.push_back({ring->ref(), duck->ref()});
  }
  game->frames(3 * 60);
  for (const auto& [ring, duck] : pairs) {
    if (ring.get() && !ring.get()->removed()) ADD_FAILURE() << "a ring is left at x " << ring.get()->position().x;
    ASSERT_TRUE(duck.get() && !duck.get()->removed()) << "the duck is gone";
    EXPECT_TRUE(duck.get()->get<zubly::Jumper>()->collected());
  }
}

// Left alone, a bot runs to a portal and takes a gun.
TEST_P(EveryMap, ABotReachesAPortal) {
  game->loadSceneNow(GetParam());
  bool armed = false;
  for (int frame = 0; frame < 20 * 60 && !armed; ++frame) {
    game->frame();
    for (engine::Object* o : game->findAllWithTag(zubly::tags::kBot))
      armed |= o->get<zubly::bot>() && o->get<zubly::bot>()->gunNumber() != 0;
  }
  EXPECT_TRUE(armed) << "no bot took a gun in 20 s";
}

// The bots' own rules bring the fight to a hero who never moves from the
// spawn: no place on the way from the portals puts it "far below" a bot.
TEST_P(EveryMap, TheBotsComeToAnIdleHero) {
  zubly::sim::RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.map = GetParam();
  def.seed = 12;
  def.capSeconds = 120;
  def.idleHero = true;
  zubly::sim::BattleRunner runner(def);
  for (int battle = 1; battle <= 2; ++battle) {
    const zubly::sim::BattleResult r = runner.run(battle);
    EXPECT_TRUE(r.firstHit) << zubly::sim::battleLine(r);
  }
}

// The editor the maps are made in opens and re-saves each one (where it is
// installed: it is a tool for the maps' makers, not part of the build).
TEST_P(EveryMap, OpensInTheTiledEditor) {
  if (std::system("command -v tiled >/dev/null 2>&1") != 0) GTEST_SKIP() << "the Tiled editor is not installed";
  const fs::path out = dir / (GetParam() + ".tmj");
  const std::string cmd = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" +
                          zubly::test::sourceAssets().pathOf(zubly::mapPath(GetParam())) + "' '" + out.string() +
                          "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const engine::TiledMap again = engine::loadTiledMap(engine::Assets(), out.string(), GetParam());
  const engine::TiledMap m = mapFile(GetParam());
  size_t a = 0, b = 0;
  for (const engine::TiledLayer& l : m.layers) a += l.objects.size();
  for (const engine::TiledLayer& l : again.layers) b += l.objects.size();
  EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, ::testing::ValuesIn(zubly::existingMaps(zubly::test::sourceAssets())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(MapFixture, AMalformedMapIsReportedAndTheGameGoesBackToTheMenu) {
  fs::path bad = dir / "broken.tmj";
  std::ofstream(bad) << R"({"type": "map", "layers": [{"type": "objectgroup", "objects": [{"x": 1}]}]})";
  game->scenes().add("broken", [bad](engine::Game& g) { zubly::buildMapSceneFrom(g, bad.string(), "broken"); });
  game->loadSceneNow("broken");
  bool reported = false;
  for (const std::string& line : game->log().lines()) reported |= line.find("map broken:") == 0;
  EXPECT_TRUE(reported);
  game->frame();
  EXPECT_EQ(game->sceneName(), zubly::scenes::kMenu);
}

TEST_F(MapFixture, UnknownClassesAreReportedWithMapNameAndIdAndSkipped) {
  fs::path odd = dir / "odd.tmj";
  std::ofstream(odd) << R"({"type": "map", "nextobjectid": 8, "layers": [{"type": "objectgroup", "objects": [
      {"id": 7, "type": "teleporter", "x": 0, "y": 0, "width": 32, "height": 32},
      {"id": 3, "class": "platform", "x": 0, "y": 64, "width": 64, "height": 32}]}]})";
  game->scenes().add("odd", [odd](engine::Game& g) { zubly::buildMapSceneFrom(g, odd.string(), "odd"); });
  game->loadSceneNow("odd");
  EXPECT_TRUE(game->log().contains("map odd: object 7 has unknown class \"teleporter\"; skipped"));
  EXPECT_EQ(named("platform"), 1);
}

namespace {

// A map with the given map properties and objects (JSON text of each).
std::string mapOf(const std::string& properties, const std::string& objects, int nextId = 100000) {
  return R"({"type": "map", "nextobjectid": )" + std::to_string(nextId) + R"(, "properties": [)" + properties +
         R"(], "layers": [{"type": "objectgroup", "objects": [)" + objects + "]}]}";
}

std::string platform(int id, double x, double y, double w, double h) {
  std::ostringstream o;
  o.precision(17);
  o << R"({"id": )" << id << R"(, "type": "platform", "x": )" << x << R"(, "y": )" << y << R"(, "width": )" << w
    << R"(, "height": )" << h << "}";
  return o.str();
}

}  // namespace

// Maps that would abort the game (non-finite positions reaching Box2D),
// exhaust its memory (a piece per tile of a huge or hair-thin platform),
// stall it (more objects than a frame can step) or read outside the game's
// art are refused whole: the log names map, object and field, and the game
// goes back to the menu with nothing of the map left.
TEST_F(MapFixture, MapsBeyondTheLimitsAreRefusedAndTheGameGoesBackToTheMenu) {
  const std::string ppu = R"({"name": "pixelsperunit", "type": "float", "value": 32})";
  std::string crowd;
  for (size_t i = 1; i <= zubly::map_limits::kMaxObjects + 1; ++i)
    crowd += (i > 1 ? "," : "") + platform(static_cast<int>(i), 0, static_cast<double>(i) * 64, 64, 16);
  std::string crates;
  for (int i = 1; i <= static_cast<int>(zubly::map_limits::kMaxMovingBodies) + 1; ++i)
    crates += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
              R"(, "type": "box", "x": 64, "y": 64, "width": 32, "height": 32})";
  struct Case {
    const char* what;
    std::string json;
    std::string expect;
  };
  const Case cases[] = {
      {"x at 1e308", mapOf(ppu, platform(1, 1e308, 0, 64, 16)), "map bad: object 1: \"x\" is out of range"},
      {"scale of 1e-300",
       mapOf(R"({"name": "pixelsperunit", "type": "float", "value": 1e-300})", platform(1, 0, 0, 64, 16)),
       "map bad: \"pixelsperunit\" must be from"},
      {"origin at 1e300", mapOf(R"({"name": "originx", "type": "float", "value": 1e300})", platform(1, 0, 0, 64, 16)),
       "map bad: \"originx\" lies outside the world"},
      {"width of 1e300", mapOf(ppu, platform(1, 0, 0, 1e300, 16)), "map bad: object 1: \"width\" is out of range"},
      {"width of 2^53 pixels", mapOf(ppu, platform(1, 0, 0, 9007199254740992.0, 16)),
       "map bad: object 1: \"width\" lies outside the world"},
      {"a hair-thin platform", mapOf(ppu, platform(1, 0, 0, 640, 1e-6)),
       "map bad: object 1: a platform must be at least 0.05 units wide and high"},
      {"lvl of 1e300", mapOf(R"({"name": "lvl", "type": "float", "value": 1e300})", ""),
       "map bad: property \"lvl\" must be a number from"},
      {"too many objects", mapOf(ppu, crowd),
       "map bad: holds " + std::to_string(zubly::map_limits::kMaxObjects + 1) + " objects; at most " +
           std::to_string(zubly::map_limits::kMaxObjects) + " are allowed"},
      {"too many crates", mapOf(ppu, crates),
       " moving bodies (crates, props and fighters); at most " + std::to_string(zubly::map_limits::kMaxMovingBodies) +
           " are allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->log().clear();
    build("bad", c.json);
    EXPECT_TRUE(logged(c.expect)) << (game->log().lines().empty() ? "nothing logged" : game->log().lines().front());
    game->frame();
    EXPECT_EQ(game->sceneName(), zubly::scenes::kMenu);
    EXPECT_EQ(named("platform") + named("box"), 0) << "nothing of the map is left";
  }
}

// A pig's markers are object references: an id of an object in the map
// resolves to it; any other (no such object, negative, fractional, beyond
// any id) leaves the reference empty, and the map still builds.
TEST_F(MapFixture, ObjectReferencesToNoObjectAreLeftEmpty) {
  const std::string ppu = R"({"name": "pixelsperunit", "type": "float", "value": 32})";
  const std::string marker = R"({"id": 5, "type": "marker", "x": 200, "y": 64, "width": 10, "height": 10})";
  for (const char* id : {"5", "6", "-1", "5.5", "2147483648", "1e300"}) {
    SCOPED_TRACE(id);
    const std::string pig = std::string(R"({"id": 7, "name": "pig", "type": "pig", "point": true, "x": 100, "y": 64,
        "properties": [{"name": "flag", "type": "object", "value": )") +
                            id + "}]}";
    build("refs", mapOf(ppu, platform(1, 0, 96, 640, 32) + "," + marker + "," + pig));
    ASSERT_EQ(game->sceneName(), "refs") << (game->log().lines().empty() ? "" : game->log().lines().front());
    engine::Object* made = nullptr;
    for (engine::Object* o : game->objects())
      if (o->get<zubly::pig>()) made = o;
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->get<zubly::pig>(), nullptr);
    engine::Object* flag = made->get<zubly::pig>()->flag.get();
    if (std::string(id) == "5")
      EXPECT_TRUE(flag != nullptr && flag != made) << "the marker";
    else
      EXPECT_EQ(flag, nullptr);
  }
}

// A platform is drawn with a bounded number of pieces however long or thin
// it is; one at the limit of the object count still builds and runs.
TEST_F(MapFixture, LongPlatformsAndAFullMapBuildWithBoundedPieces) {
  const std::string ppu = R"({"name": "pixelsperunit", "type": "float", "value": 32},
                             {"name": "originx", "type": "float", "value": -9000})";
  build("long", mapOf(ppu, platform(1, 0, 64, 18000 * 32, 3.2) + "," +
                               R"({"id": 2, "type": "water", "x": 0, "y": 640, "width": 576000, "height": 2})"));
  ASSERT_EQ(game->sceneName(), "long") << game->log().lines().front();
  EXPECT_EQ(named("platform"), 1);
  EXPECT_LE(named("platformart"), 34) << "two ends and at most 32 middle pieces";
  EXPECT_LE(named("waterart"), 32);
  game->frames(10);

  std::string full;
  for (size_t i = 1; i <= zubly::map_limits::kMaxObjects; ++i)
    full += (i > 1 ? "," : "") +
            platform(static_cast<int>(i), static_cast<double>(i % 20) * 200, static_cast<double>(i / 20) * 64, 96, 12);
  build("full", mapOf(ppu, full));
  ASSERT_EQ(game->sceneName(), "full");
  EXPECT_EQ(named("platform"), static_cast<int>(zubly::map_limits::kMaxObjects));
  game->frames(10);
}
