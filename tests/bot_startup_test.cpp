#include "bot_fixture.h"

namespace {

using bottest::BotArena;
using bottest::BotOptions;

// Until "Startmove" (1.2 to 1.5 s) the bot hangs kinematic where start-up
// put it and does not steer; a star taken meanwhile still flickers its tint.
TEST(Bot, WaitsKinematicButItsTintFlickers) {
  BotOptions o;
  o.botPosition = {0, 2.0f, -1};  // in the air
  o.portal = {-8, 0.9f, 0};       // far to the left: a moving bot would run
  BotArena arena(o);
  arena.frame();
  EXPECT_TRUE(arena.body().isKinematic());
  // A star that falls onto the bot: kinematic bodies touch dynamic ones only.
  engine::Object& star = arena.game->create("star");
  star.setTag(zubly::tags::kStar);
  star.setPosition({0, 2.45f, -1});
  engine::BodyDef body;
  body.gravityScale = 0;
  star.add<engine::Body>(body);
  engine::ColliderDef d;
  d.layer = arena.layers.props;
  star.add<engine::CircleCollider>(0.2f, d);

  std::vector<engine::Color> tints;
  for (int i = 0; i < 69; ++i) {  // 1.17 s: still waiting
    arena.frame();
    if (arena.b().isInvincible()) tints.push_back(arena.material());
  }
  EXPECT_FALSE(arena.b().canmove);
  EXPECT_TRUE(arena.body().isKinematic());
  EXPECT_EQ(arena.botObject().position(), (engine::Vec3{0, 2.0f, -1}));
  EXPECT_EQ(arena.animValue(), zubly::anim::kStand);
  EXPECT_EQ(arena.b().runSpeed(), 0.0f);
  EXPECT_EQ(arena.playedCount("starsound"), 1);
  ASSERT_GE(tints.size(), 10u);
  for (const engine::Color& c : tints) {
    EXPECT_GE(c.r, 0.3f);
    EXPECT_LE(c.b, 1.0f);
    EXPECT_EQ(c.a, 1.0f);
  }
  EXPECT_NE(tints.front(), tints.back());

  arena.frames(20);  // past 1.5 s
  EXPECT_TRUE(arena.b().canmove);
  EXPECT_FALSE(arena.body().isKinematic());
}

// Start-up draws stay within their ranges, and exactly one hat is shown.
TEST(Bot, StartUpDrawsAndWearsOneHat) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    BotOptions o;
    o.seed = seed;
    BotArena arena(o);
    arena.frame();
    SCOPED_TRACE(seed);
    EXPECT_GE(arena.b().jumpRange(), 30);
    EXPECT_LE(arena.b().jumpRange(), 104);
    EXPECT_GE(arena.b().gap(), 6.0f);
    EXPECT_LE(arena.b().gap(), 23.0f);
    int shown = 0;
    for (size_t i = 0; i < arena.parts.hats.size(); ++i)
      if (arena.parts.hats[i]->activeSelf()) {
        ++shown;
        EXPECT_EQ(static_cast<int>(i) + 1, arena.b().hatNumber());
      }
    EXPECT_EQ(shown, 1);
    for (engine::Object* gun : arena.parts.guns) EXPECT_FALSE(gun->activeSelf());
    EXPECT_FALSE(arena.parts.plusone->activeSelf());
  }
}

struct SpawnCase {
  int lvl;
  float xFrom, xTo, y;  // xFrom > xTo: the scene's position stays
};

std::ostream& operator<<(std::ostream& os, const SpawnCase& c) { return os << "lvl " << c.lvl; }

class BotSpawn : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(BotSpawn, PlacedByMapNumber) {
  const SpawnCase c = GetParam();
  BotOptions o;
  o.lvl = c.lvl;
  o.botPosition = {3, 4, -1};
  BotArena arena(o);
  arena.frame();
  engine::Vec3 p = arena.botObject().position();
  if (c.xFrom > c.xTo) {
    EXPECT_EQ(p, (engine::Vec3{3, 4, -1}));
    return;
  }
  EXPECT_GE(p.x, c.xFrom);
  EXPECT_LE(p.x, c.xTo);
  EXPECT_EQ(p.y, c.y);
  EXPECT_EQ(p.z, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Bot, BotSpawn,
                         ::testing::Values(SpawnCase{1, -56, -46, 2.8f}, SpawnCase{2, -60, -43, 3.7f},
                                           SpawnCase{3, -59, -45, 4.3f}, SpawnCase{4, -56, -46, 3.45f},
                                           SpawnCase{5, -58, -43, 3.85f}, SpawnCase{0, 1, 0, 0}, SpawnCase{6, 1, 0, 0},
                                           SpawnCase{-1, 1, 0, 0}));

struct PortalCase {
  float portalX, portal2X;
  bool seeksSecond;
};

std::ostream& operator<<(std::ostream& os, const PortalCase& c) {
  return os << "portals at " << c.portalX << " and " << c.portal2X;
}

class BotPortalChoice : public ::testing::TestWithParam<PortalCase> {};

// The nearer portal at start-up; equal distances keep `portal`.
TEST_P(BotPortalChoice, NearerPortalAtStartUp) {
  const PortalCase c = GetParam();
  BotOptions o;
  o.portal = {c.portalX, 0.9f, 0};
  o.portal2 = {c.portal2X, 0.9f, 0};
  BotArena arena(o);
  arena.frame();
  EXPECT_EQ(arena.b().seeksSecondPortal(), c.seeksSecond);
  arena.untilReleased();
  arena.frame();
  const float target = c.seeksSecond ? c.portal2X : c.portalX;
  EXPECT_EQ(arena.b().runSpeed(), target > 0 ? 3.2f : -3.2f);
}

INSTANTIATE_TEST_SUITE_P(Bot, BotPortalChoice,
                         ::testing::Values(PortalCase{-5, 8, false}, PortalCase{-8, 5, true}, PortalCase{-6, 6, false}));

// Equal distances leave the choice as it was, for both re-choices; otherwise
// one goes to the nearer portal and the other to the farther.
TEST(Bot, PortalRechoiceKeepsItsChoiceOnEqualDistances) {
  BotOptions o;
  o.portal = {-8, 0.9f, 0};
  o.portal2 = {5, 0.9f, 0};
  BotArena arena(o);
  arena.frame();
  ASSERT_TRUE(arena.b().seeksSecondPortal());
  arena.portal->setPosition({-6, 0.9f, 0});
  arena.portal2->setPosition({6, 0.9f, 0});
  arena.b().needbacktoportal();
  EXPECT_TRUE(arena.b().seeksSecondPortal());
  arena.b().reverseneedbacktoportal();
  EXPECT_TRUE(arena.b().seeksSecondPortal());
  arena.portal2->setPosition({7, 0.9f, 0});
  arena.b().reverseneedbacktoportal();  // the farther
  EXPECT_TRUE(arena.b().seeksSecondPortal());
  arena.b().needbacktoportal();  // the nearer
  EXPECT_FALSE(arena.b().seeksSecondPortal());
  EXPECT_FALSE(arena.b().chasing());
}

}  // namespace
