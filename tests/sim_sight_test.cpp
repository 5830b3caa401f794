#include <gtest/gtest.h>

#include <algorithm>

#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "sim/battle_runner.h"
#include "sim/sight.h"
#include "support/source_assets.h"

namespace {

// A bare screen: the battle camera at the origin with a view 7 m high, so
// 12.44 m wide on a 16:9 screen.
struct SimSight : ::testing::Test {
  engine::Game game;
  SimSight() {
    game.log().setEcho(false);
    engine::Object& cam = game.create("camera");
    cam.setTag("MainCamera");
    cam.setPosition({0, 0, -10});
    // The size is half the view's height, so half the width is 3.5 * 16 / 9 = 6.22.
    cam.add<engine::Camera>(3.5f);
  }
  engine::Object& at(const char* name, engine::Vec2 p, const char* tag = "", engine::Object* parent = nullptr) {
    engine::Object& o = game.create(name, parent);
    o.setTag(tag);
    o.setPosition({p.x, p.y, 0});
    return o;
  }
  // The collider is there in both cases; drawn decides only whether the slab also has a picture.
  engine::Object& slab(const char* name, engine::Vec2 centre, engine::Vec2 size, bool drawn, const char* tag = "") {
    engine::Object& o = at(name, centre, tag);
    o.add<engine::BoxCollider>(size);
    if (drawn) o.add<engine::Sprite>("art/arena/platform.svg", size);
    return o;
  }
};

}  // namespace

TEST_F(SimSight, SeesOnlyWhatIsInsideTheView) {
  at("bot", {5, 0}, "bot");
  at("bot2", {8, 0}, "bot");  // beyond the right edge at 6.22
  at("gun4portal(Clone)", {1, 1});
  at("gun1portal(Clone)", {-7, 1});
  at("botgun1bulletLeft(Clone)", {3, 0.1f});
  slab("platform", {0, -2}, {20, 0.6f}, true);
  slab("wall", {-2, 0}, {1, 8}, false);  // nothing drawn: not seen
  slab("water", {0, -3.2f}, {40, 1}, true, "water");
  game.frame();
  zubly::sim::Sight s = zubly::sim::look(game);
  ASSERT_EQ(s.bots.size(), 1u);
  EXPECT_EQ(s.bots[0].at.x, 5);
  ASSERT_EQ(s.pickups.size(), 1u);
  EXPECT_EQ(s.pickups[0].gun, 4);
  ASSERT_EQ(s.botShots.size(), 1u);
  EXPECT_EQ(s.botShots[0].dir, -1);
  EXPECT_TRUE(s.botShots[0].straight);
  ASSERT_EQ(s.ground.size(), 1u);
  // Only the part of the platform on screen is known.
  EXPECT_NEAR(s.ground[0].left(), -3.5f * 16 / 9, 1e-4);
  // The platform runs from -10 to 10 and is cut at the view's edges.
  EXPECT_NEAR(s.ground[0].right(), 3.5f * 16 / 9, 1e-4);
  // The top is the centre plus half the height: -2 + 0.3 = -1.7.
  EXPECT_NEAR(s.ground[0].top(), -1.7f, 1e-4);
  // The water is drawn and solid like the platform, but its tag makes it a hazard, not ground.
  ASSERT_EQ(s.hazards.size(), 1u);
  EXPECT_FALSE(s.heroShown);
}

TEST_F(SimSight, TheGunInTheHerosHandIsNotABotsGun) {
  at("hero", {0, 0}, "hero");
  at("gun5", {0.3f, -0.16f});
  engine::Object& bot = at("bot", {0.4f, 0}, "bot");
  at("gun1", {0.25f, -0.17f}, "", &bot);  // nearer, but in the bot's hand
  engine::Object& hidden = at("gun3", {0.1f, -0.17f});
  // This gun is the nearest of the three, so the answer 5 also shows that inactive guns are passed
  // over.
  hidden.setActive(false);
  game.frame();
  zubly::sim::Sight s = zubly::sim::look(game);
  ASSERT_TRUE(s.heroShown);
  EXPECT_EQ(s.heroGun, 5);
  EXPECT_FALSE(s.fireButtonShown);
}

TEST(Sim, GunNumbersComeFromTheNames) {
  // A digit alone is not enough: gun2 gives 0, the same as a name that is no gun.
  const std::pair<const char*, int> cases[] = {
      {"gun1portal(Clone)", 1}, {"gun7portal(Clone)", 7}, {"gun5", 5}, {"gun2", 0}, {"gun", 0}, {"bot", 0}};
  for (auto [name, gun] : cases) EXPECT_EQ(zubly::sim::gunNumberOf(name), gun) << name;
}

namespace {

bool sameBoxes(const std::vector<zubly::sim::Box>& a, const std::vector<zubly::sim::Box>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const zubly::sim::Box& x, const zubly::sim::Box& y) {
    return x.centre == y.centre && x.half == y.half;
  });
}

// Every field alike, in the same order.
bool sameSight(const zubly::sim::Sight& a, const zubly::sim::Sight& b) {
  auto bots = [](const zubly::sim::SeenBot& x, const zubly::sim::SeenBot& y) { return x.at == y.at && x.down == y.down; };
  auto pickups = [](const zubly::sim::SeenPickup& x, const zubly::sim::SeenPickup& y) {
    return x.at == y.at && x.gun == y.gun;
  };
  auto shots = [](const zubly::sim::SeenShot& x, const zubly::sim::SeenShot& y) {
    return x.at == y.at && x.dir == y.dir && x.straight == y.straight;
  };
  return a.view.centre == b.view.centre && a.view.half == b.view.half && a.heroShown == b.heroShown && a.hero == b.hero &&
         a.heroFacingRight == b.heroFacingRight && a.heroGun == b.heroGun && a.fireButtonShown == b.fireButtonShown &&
         std::equal(a.bots.begin(), a.bots.end(), b.bots.begin(), b.bots.end(), bots) &&
         std::equal(a.pickups.begin(), a.pickups.end(), b.pickups.begin(), b.pickups.end(), pickups) &&
         a.portals == b.portals && sameBoxes(a.ground, b.ground) && sameBoxes(a.hazards, b.hazards) &&
         std::equal(a.botShots.begin(), a.botShots.end(), b.botShots.begin(), b.botShots.end(), shots);
}

}  // namespace

// The keeper lists what can be seen again when objects appear or go: a bot
// made after its first look is seen, a removed one no longer is, and a
// hidden one only while shown.
TEST_F(SimSight, TheKeeperSeesObjectsComeAndGo) {
  zubly::sim::SightKeeper keeper;
  slab("platform", {0, -2}, {20, 0.6f}, true);
  game.frame();
  EXPECT_TRUE(keeper.look(game).bots.empty());
  engine::Object& bot = at("bot", {2, 0}, "bot");
  game.frame();
  EXPECT_EQ(keeper.look(game).bots.size(), 1u);
  bot.setActive(false);
  EXPECT_TRUE(keeper.look(game).bots.empty());
  bot.setActive(true);
  bot.setPosition({9, 0});  // out of view
  EXPECT_TRUE(keeper.look(game).bots.empty());
  bot.setPosition({1, 0});
  EXPECT_EQ(keeper.look(game).bots.size(), 1u);
  game.destroy(bot);
  at("gun4portal(Clone)", {1, 1});  // one goes, one comes, in the same frame
  game.frame();
  zubly::sim::Sight s = keeper.look(game);
  EXPECT_TRUE(s.bots.empty());
  EXPECT_EQ(s.pickups.size(), 1u);
  EXPECT_TRUE(sameSight(s, zubly::sim::look(game)));
}

// Over a real battle, frame after frame, the keeper sees what a look at the
// whole scene sees.
TEST(Sim, TheKeeperSeesWhatTheWholeSceneShowsThroughABattle) {
  zubly::sim::RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = 3;
  def.capSeconds = 40;
  zubly::sim::BattleRunner runner(def);
  zubly::sim::SightKeeper keeper;
  int frames = 0, differ = 0, busy = 0;
  runner.afterFrame = [&](engine::Game& game) {
    zubly::sim::Sight kept = keeper.look(game), whole = zubly::sim::look(game);
    ++frames;
    differ += !sameSight(kept, whole);
    busy += !whole.botShots.empty() || !whole.pickups.empty();
  };
  runner.run(1);
  EXPECT_GT(frames, 600);
  EXPECT_GT(busy, 0) << "shots or pickups came and went";
  EXPECT_EQ(differ, 0) << "of " << frames << " frames";
}
