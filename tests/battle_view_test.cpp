// What the player sees of a battle: which fighter is the hero, and who can
// hit it.
#include <gtest/gtest.h>

#include <iostream>
#include <string_view>

#include "fighters/hero.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/services/desktop_services.h"
#include "scenes/prefabs/camera_prefab.h"
#include "scenes/prefabs/tuning.h"
#include "scenes/scene_list.h"
#include "state/vocabulary.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

namespace {

constexpr std::string_view kMarkerArt = "art/fighters/hero_marker.svg";

// Whether `o` or anything under it draws the hero's marker.
bool drawsMarker(const engine::Object& o) {
  if (const auto* s = o.get<engine::Sprite>(); s && s->image == kMarkerArt && o.shown()) return true;
  for (const engine::Object* c : o.children())
    if (drawsMarker(*c)) return true;
  return false;
}

struct BattleView : ::testing::TestWithParam<std::string> {
  zubly::test::TempFolder folder{"zubly-view"};
  std::unique_ptr<engine::Game> game;
  void SetUp() override {
    engine::Services s;
    s.assets = zubly::test::sourceAssets();
    s.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
    game = std::make_unique<engine::Game>(s, 4);
    game->log().setEcho(false);
    zubly::registerScenes(*game);
    game->loadSceneNow(GetParam());
  }
};

}  // namespace

// The hero carries an arrow over its head wherever it goes, whatever hat it
// wears; no bot ever has one, also when it draws the hero's hat.
TEST_P(BattleView, OnlyTheHeroCarriesTheMarker) {
  for (int second = 0; second < 8; ++second) {
    game->frames(60);
    engine::Object* hero = game->findWithTag(zubly::tags::kHero);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(drawsMarker(*hero)) << "after " << second + 1 << " s";
    const engine::Object* marker = game->findShownByName("heromarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->position().x, hero->position().x, 1e-3f);
    EXPECT_GT(marker->position().y, hero->position().y + zubly::tuning::kHeroHeight);  // over the head and hat
    for (engine::Object* bot : game->findAllWithTag(zubly::tags::kBot)) EXPECT_FALSE(drawsMarker(*bot)) << bot->name();
  }
}

// The fight's view on the narrowest screen reaches as far as a bot's
// straight shot flies, so no bot that can hit the hero is out of sight.
TEST_P(BattleView, TheFightsViewReachesAsFarAsTheBotsShots) {
  const engine::Object* cam = game->findWithTag(zubly::tags::kMainCamera);
  ASSERT_NE(cam, nullptr);
  const float scale = cam->get<engine::Camera>()->viewScale;
  const float halfWidth = zubly::hero::kZoomNormal * scale * zubly::tuning::kNarrowestAspect;
  EXPECT_GT(zubly::botShotReach(), 11.0f);  // the pistol's: 1.1 m ahead, then 0.38 s at 27 m/s
  EXPECT_GE(halfWidth + 1e-3f, zubly::botShotReach());
  EXPECT_LT(halfWidth, zubly::botShotReach() + 0.5f) << "no wider than it needs";
}

INSTANTIATE_TEST_SUITE_P(Maps, BattleView, ::testing::Values("map1", "map2", "map3", "map4", "map5"));

// The sun hangs below the health display (heart and bar, the top 84 canvas
// units of a 720-high screen) while the hero stands at the spawn in the
// fight's view, wherever its offset puts it across the sky.
TEST_P(BattleView, TheSunStaysClearOfTheHealthDisplay) {
  constexpr float kHudBottom = 84, kScreenHeight = 720;  // canvas units
  game->frames(5 * 60);                                  // landed, the intro's zoom over
  const engine::Object* sun = game->findShownByName("sun");
  if (!sun) GTEST_SKIP() << "no sun in " << GetParam();
  const engine::Object* cam = game->findWithTag(zubly::tags::kMainCamera);
  ASSERT_NE(cam, nullptr);
  const float halfHeight = zubly::hero::kZoomNormal * cam->get<engine::Camera>()->viewScale;
  const float perMetre = kScreenHeight / (2 * halfHeight);
  const float top = sun->position().y + zubly::tuning::kSunSize / 2;
  const float fromScreenTop = (cam->position().y + halfHeight - top) * perMetre;
  std::cout << "[ measured ] the sun's top " << fromScreenTop << " canvas units down, hero at y "
            << game->findWithTag(zubly::tags::kHero)->position().y << "\n";
  EXPECT_GT(fromScreenTop, kHudBottom + 20) << "the sun's top is " << fromScreenTop << " canvas units down";
}
