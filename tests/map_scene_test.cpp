#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "arena/camera.h"
#include "fighters/hero.h"
#include "fighters/hero_spawn.h"
#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/services/desktop_services.h"
#include "scenes/map_scene.h"
#include "scenes/scene_list.h"
#include "state/vocabulary.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct MapFixture : ::testing::Test {
  zubly::test::TempFolder folder{"zubly-map"};
  fs::path dir = folder.path();
  std::unique_ptr<engine::Game> game;

  void SetUp() override {
    engine::Services s;
    s.dataFolder = std::make_shared<engine::FixedDataFolder>(dir.string());
    game = std::make_unique<engine::Game>(s, 9);
    game->log().setEcho(false);
    zubly::registerScenes(*game);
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

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, ::testing::ValuesIn(zubly::existingMaps()),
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
