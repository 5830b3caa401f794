/*
 * Places named and tagged objects before a fixed camera and checks what the autopilot's look at
 * the game reports. The fixture builds the camera, the tests add objects, run one frame and then
 * call look. Names and tags decide what an object is reported as, and the view decides whether and
 * how much of it is reported.
 */
#include <gtest/gtest.h>

#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "sim/sight.h"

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
