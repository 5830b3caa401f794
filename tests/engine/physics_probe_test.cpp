// The circle overlap probe and the layer collision matrix.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using namespace enginetest;
using engine::BoxCollider;
using engine::ColliderDef;
using engine::Object;
using engine::Vec2;

namespace {

// Builds small physics scenes and asks which colliders a circle touches, filtered by layer mask,
// trigger flag and visibility. Each test gets a fresh game from this fixture, so layers and
// objects do not leak between tests. Members initialise in the order declared: the game must exist
// before its layer table is referenced, and the table before names are turned into indices. Tests
// place boxes with block, then query through probe or the physics world directly; those that need
// contacts or falling run frames first.
struct PhysicsProbe : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  engine::PhysicsLayers& layers = game->physics().layers();
  int groundLayer = layers.layer("ground");
  int fighterLayer = layers.layer("fighter");
  int bulletLayer = layers.layer("bullet");

  Object& block(const std::string& name, Vec2 at, int layer, bool trigger = false) {
    Object& o = game->create(name);
    o.setPosition({at.x, at.y, 0});
    o.add<BoxCollider>(Vec2{2, 1}, ColliderDef{.trigger = trigger, .layer = layer});
    return o;
  }
  // A braced argument such as {groundLayer} selects this overload, while a bare int would convert
  // to the uint32_t one and be taken as a mask instead of a layer index.
  bool probe(Vec2 c, float r, std::initializer_list<int> mask, bool triggers = true) {
    return game->physics().overlapCircle(c, r, layers.maskOf(mask), triggers);
  }
  bool probe(Vec2 c, float r, uint32_t mask) { return game->physics().overlapCircle(c, r, mask); }
};

}  // namespace

TEST_F(PhysicsProbe, CircleProbeHonoursTheLayerMask) {
  block("floor", {0, 0}, groundLayer);  // spans x -1..1, y -0.5..0.5
  struct Case {
    Vec2 centre;
    float radius;
    uint32_t mask;
    bool hit;
  };
  const uint32_t ground = layers.maskOf({groundLayer}), fighter = layers.maskOf({fighterLayer});
  // The floor's top is at 0.5: a circle at 0.6 with radius 0.2 reaches down to 0.4 and hits, at
  // 0.8 it stops at 0.6 and misses. The last circle crosses no edge, so the box must count as
  // filled.
  for (const Case& c : {Case{{0, 0.6f}, 0.2f, ground, true},    // feet just above the top
                        Case{{0, 0.8f}, 0.2f, ground, false},   // clear of it
                        Case{{1.1f, 0}, 0.2f, ground, true},    // beside it
                        Case{{0, 0.6f}, 0.2f, fighter, false},  // wrong layer
                        Case{{0, 0.6f}, 0.2f, fighter | ground, true}, Case{{0, 0}, 0.01f, ground, true}})  // deep inside
    EXPECT_EQ(probe(c.centre, c.radius, c.mask), c.hit) << c.centre.x << "," << c.centre.y << " r " << c.radius;
}

TEST_F(PhysicsProbe, ProbeSkipsHiddenDisabledAndOptionallyTriggerColliders) {
  Object& floor = block("floor", {0, 0}, groundLayer);
  // Ten units from the floor, so a probe at either place can meet just one of the two.
  Object& zone = block("zone", {10, 0}, groundLayer, /*trigger=*/true);
  EXPECT_TRUE(probe({10, 0}, 0.1f, {groundLayer}));
  EXPECT_FALSE(probe({10, 0}, 0.1f, {groundLayer}, /*triggers=*/false));
  floor.get<BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(probe({0, 0}, 0.1f, {groundLayer}));
  floor.get<BoxCollider>()->setEnabled(true);
  EXPECT_TRUE(probe({0, 0}, 0.1f, {groundLayer}));
  zone.setActive(false);
  EXPECT_FALSE(probe({10, 0}, 0.1f, {groundLayer}));
}

TEST_F(PhysicsProbe, ProbeAllListsEachObjectOnce) {
  Object& hill = game->create("hill");  // concave: several fixtures
  // An L shape whose inner corner is at (1, 0). The circle below spans x -1.5 to 2.5, reaching
  // both the low and the raised part, so one object could be reported twice.
  hill.add<engine::PolygonCollider>(std::vector<Vec2>{{-3, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}, {-3, 0}},
                                    ColliderDef{.layer = groundLayer});
  Object& post = block("post", {0, 1.5f}, groundLayer);
  // Same place and size as the post, so the mask alone keeps it out of the result.
  block("bullet", {0, 1.5f}, bulletLayer);
  std::vector<Object*> found = game->physics().overlapCircleAll({0.5f, 0}, 2.0f, layers.maskOf({groundLayer}));
  // Sorted by name so the test does not depend on the order of the results.
  std::sort(found.begin(), found.end(), [](Object* a, Object* b) { return a->name() < b->name(); });
  EXPECT_EQ(found, (std::vector<Object*>{&hill, &post}));
}

TEST_F(PhysicsProbe, CollisionMatrixKeepsLayersApart) {
  layers.setCollides(bulletLayer, groundLayer, false);
  EXPECT_FALSE(layers.collides(groundLayer, bulletLayer));  // symmetric
  EXPECT_TRUE(layers.collides(fighterLayer, groundLayer));
  block("floor", {0, 0}, groundLayer);
  auto fall = [&](const std::string& name, int layer, float x) -> Object& {
    Object& o = game->create(name);
    o.setPosition({x, 2, 0});
    o.add<engine::Body>();
    o.add<BoxCollider>(Vec2{0.4f, 0.4f}, ColliderDef{.layer = layer});
    return o;
  };
  // The boxes span x -0.7 to -0.3 and 0.3 to 0.7: both are above the floor, and they do not touch
  // each other.
  Object& fighter = fall("fighter", fighterLayer, -0.5f);
  Object& shot = fall("shot", bulletLayer, 0.5f);
  game->frames(90);
  // Floor top 0.5 plus half the 0.4 box gives 0.7.
  EXPECT_NEAR(fighter.position().y, 0.7f, 0.02f);  // stands on the floor
  EXPECT_LT(shot.position().y, -3);                // fell through it
}

TEST_F(PhysicsProbe, LayersAreNamedOnceAndLimited) {
  EXPECT_EQ(layers.layer("ground"), groundLayer);
  EXPECT_EQ(layers.layer("default"), 0);
  // Every pass needs a new name, since a known one returns its old index and takes no slot.
  for (int i = layers.layer("extra0"); i < engine::PhysicsLayers::kCount - 1; ++i)
    layers.layer("extra" + std::to_string(i + 1));
  EXPECT_THROW(layers.layer("one too many"), std::runtime_error);
}

// A probe beside a body answers as the plain probe does, whether what it
// finds is among the body's contacts (the floor it rests on), only in the
// broad phase (a ledge out of its reach) or nowhere; hidden colliders stay
// out either way.
TEST_F(PhysicsProbe, ProbeNearABodyAnswersAsThePlainProbe) {
  game->physics().setGravity({0, -10});
  Object& floor = block("floor", {0, 0}, groundLayer);
  block("ledge", {6, 3}, groundLayer);
  Object& fighter = game->create("fighter");
  fighter.setPosition({0, 1.1f, 0});
  fighter.add<engine::Body>();
  fighter.add<BoxCollider>(Vec2{0.5f, 1}, ColliderDef{.layer = fighterLayer});
  game->frames(30);  // resting on the floor, its contact made
  const b2Body* body = fighter.get<engine::Body>()->box2d();
  // Without a contact the resting case would not be exercised.
  ASSERT_NE(body->GetContactList(), nullptr);
  const uint32_t ground = layers.maskOf({groundLayer});
  struct Case {
    Vec2 centre;
    bool hit;
  };
  auto check = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(game->physics().overlapCircleNear(body, c.centre, 0.1f, ground), c.hit)
          << c.centre.x << "," << c.centre.y;
      EXPECT_EQ(probe(c.centre, 0.1f, ground), c.hit) << c.centre.x << "," << c.centre.y;
    }
  };
  // Read from the settled body, as it may not rest at exactly 1.0.
  const float feet = fighter.position().y - 0.5f;
  check({{{0, feet}, true}, {{0, feet + 0.3f}, false}, {{6, 3.55f}, true}, {{6, 3.8f}, false}});
  // No frame runs before the next check, so hiding must take effect at once.
  floor.setActive(false);
  check({{{0, feet}, false}, {{6, 3.55f}, true}});
  EXPECT_EQ(game->physics().overlapCircleNear(nullptr, {6, 3.55f}, 0.1f, ground), true);
}
