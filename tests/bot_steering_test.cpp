#include "bot_fixture.h"

namespace {

using bottest::BotArena;
using bottest::BotOptions;
using bottest::kHopSpeed;
using bottest::kJumpSpeed;

constexpr engine::Vec3 kSentinel{0.5f, 0.5f, 0.5f};  // a local place no facing step would choose

// Within 0.2 of the portal's x the bot stands (Anim 1), does not turn or
// re-place its guns and hats, and still jumps at random; 0.25 away it runs.
TEST(Bot, SeekingStandsWithinATenthsOfThePortal) {
  struct Case {
    float portalDx;
    bool stands;
  };
  for (Case c : {Case{0.15f, true}, Case{-0.15f, true}, Case{0.25f, false}}) {
    SCOPED_TRACE(c.portalDx);
    BotOptions o;
    o.portal = {c.portalDx, 0.9f, 0};
    BotArena arena(o);
    arena.untilReleased();
    engine::Object& hat = *arena.parts.hats[arena.b().hatNumber() - 1];
    hat.setLocalPosition(kSentinel);
    arena.frame();
    EXPECT_EQ(hat.localPosition() == kSentinel, c.stands);
    EXPECT_EQ(arena.animValue(), c.stands ? zubly::anim::kStand : zubly::anim::kRun);
    EXPECT_EQ(arena.b().runSpeed(), c.stands ? 0.0f : 3.2f);
    if (!c.stands) continue;
    bool jumped = false;
    for (int i = 0; i < 600 && !jumped; ++i) {
      arena.frame();
      jumped = std::abs(arena.body().velocity().y - kJumpSpeed) < 1e-3f;
    }
    EXPECT_TRUE(jumped);
    EXPECT_EQ(hat.localPosition(), kSentinel);
    EXPECT_EQ(arena.botObject().rotation(), (engine::Vec3{0, 0, 0}));
  }
}

// Only a bot carrying gun 1, 3, 4 or 5 gives up seeking at random (1 in 284
// a frame); with no gun or with the blade it seeks until it picks one up.
TEST(Bot, GivesUpSeekingOnlyWithAShootingGun) {
  struct Case {
    const char* pickup;  // nullptr: no gun
    bool givesUp;
  };
  for (Case c : {Case{nullptr, false}, Case{zubly::names::kGun7Pickup, false}, Case{zubly::names::kGun1Pickup, true}}) {
    SCOPED_TRACE(c.pickup ? c.pickup : "no gun");
    BotOptions o;
    o.hero = {40, 0.31f, -1};
    BotArena arena(o);
    arena.activate();
    if (c.pickup) {
      arena.pickUp(c.pickup);
      ASSERT_TRUE(arena.b().chasing());
      arena.b().needbacktoportal();
    }
    ASSERT_FALSE(arena.b().chasing());
    bool gaveUp = false;
    for (int i = 0; i < 3000 && !gaveUp; ++i) {  // 50 s
      arena.frame();
      gaveUp = arena.b().chasing();
    }
    EXPECT_EQ(gaveUp, c.givesUp);
  }
}

// The bot keeps its gap: a hero exactly `distance` away is not beyond it
// (the test is strictly greater); a little further the bot runs. The bot
// floats with no gravity, so no ground-bound draw changes the gap.
TEST(Bot, KeepsItsGapStrictly) {
  struct Case {
    float side;   // +1 hero to the right, -1 to the left
    float extra;  // m beyond the gap
    float run;
  };
  for (Case c : {Case{1, 0, 0}, Case{-1, 0, 0}, Case{1, 0.05f, 3.2f}, Case{-1, 0.05f, -3.2f}}) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.extra);
    BotOptions o;
    o.botPosition = {0, 3, -1};
    o.hero = {-30, 3, -1};
    BotArena arena(o);
    arena.frame();
    arena.body().setGravityScale(0);
    arena.frames(95);
    arena.pickUp(zubly::names::kGun1Pickup);
    ASSERT_TRUE(arena.b().chasing());
    ASSERT_FALSE(arena.b().gr);
    arena.hero->setPosition({arena.botObject().position().x + 1.6f, 3, -1});  // within the gap: stand still
    arena.frames(3);
    ASSERT_EQ(arena.b().runSpeed(), 0.0f);
    const engine::Vec3 bp = arena.botObject().position();
    const float gap = arena.b().gap();
    arena.hero->setPosition({bp.x + c.side * (gap + c.extra), bp.y, -1});
    arena.frame();
    ASSERT_EQ(arena.b().gap(), gap);
    EXPECT_EQ(arena.b().runSpeed(), c.run);
    EXPECT_EQ(arena.animValue(), c.run ? zubly::anim::kRun : zubly::anim::kStand);
    EXPECT_EQ(arena.b().facingRight(), c.side > 0);  // faces a hero over 0.8 away
  }
}

// The hop towards a hero above (48 N·s, not the jump's 55) needs the hero
// more than 3.3 above and the bot on the ground. The hero rides along as a
// child of the bot, so the height difference stays exact while it jumps.
TEST(Bot, HopsOnlyWhenGroundedAndTheHeroIsHighAbove) {
  struct Case {
    float above;
    bool grounded;
    bool hops;
  };
  for (Case c : {Case{3.3f, true, false}, Case{3.35f, true, true}, Case{3.35f, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.above << (c.grounded ? " grounded" : " in the air"));
    BotOptions o;
    o.botPosition = {0, c.grounded ? 0.31f : 3.0f, -1};
    BotArena arena(o);
    arena.frame();
    if (!c.grounded) arena.body().setGravityScale(0);
    arena.frames(95);
    arena.pickUp(zubly::names::kGun1Pickup);
    arena.hero->setParent(&arena.botObject());
    arena.hero->setLocalPosition({2.0f, c.above, 0});  // 2 m aside: no close-quarters retreat
    int hops = 0, chasingFrames = 0;
    for (int i = 0; i < 600; ++i) {
      arena.frame();
      if (std::abs(arena.body().velocity().y - kHopSpeed) < 1e-3f) {
        ++hops;
        EXPECT_GE(arena.b().gap(), 3.0f);
        EXPECT_LE(arena.b().gap(), 5.0f);
      }
      chasingFrames += arena.b().chasing();
    }
    EXPECT_EQ(chasingFrames, 600);
    EXPECT_EQ(hops > 0, c.hops) << hops;
  }
}

// After death the facing step does nothing: no turn, no re-placing.
TEST(Bot, FlipAfterDeathChangesNothing) {
  BotArena arena;
  arena.activate();
  arena.hit("water", false);
  ASSERT_TRUE(arena.b().isDead());
  ASSERT_FALSE(arena.b().canmove);
  for (engine::Object* gun : arena.parts.guns) gun->setLocalPosition(kSentinel);
  for (engine::Object* hat : arena.parts.hats) hat->setLocalPosition(kSentinel);
  const engine::Vec3 rotation = arena.botObject().rotation();
  arena.hero->setPosition({30, 0.31f, -1});  // would turn a live bot
  arena.b().Flip();
  arena.frames(20);
  EXPECT_EQ(arena.botObject().rotation(), rotation);
  for (engine::Object* gun : arena.parts.guns) EXPECT_EQ(gun->localPosition(), kSentinel);
  for (engine::Object* hat : arena.parts.hats) EXPECT_EQ(hat->localPosition(), kSentinel);
  EXPECT_EQ(arena.animValue(), zubly::anim::kDead);
}

// Facing right mirrors the bot and puts its guns and hats on the right-hand
// places; gun 7 sits on the other side; the gun depths differ by 0.01.
TEST(Bot, FacingPlacesGunsAndHats) {
  BotOptions o;
  o.hero = {30, 0.31f, -1};
  BotArena arena(o);
  arena.activate();
  arena.pickUp(zubly::names::kGun3Pickup);
  arena.frame();
  ASSERT_TRUE(arena.b().facingRight());
  const engine::Vec3 p = arena.botObject().position();
  EXPECT_EQ(arena.botObject().rotation(), (engine::Vec3{0, 180, 0}));
  engine::Vec3 g3 = arena.parts.guns[1]->position(), g7 = arena.parts.guns[4]->position();
  EXPECT_NEAR(g3.x - p.x, 0.17f, 1e-4f);
  EXPECT_NEAR(g3.y - p.y, -0.17f, 1e-4f);
  EXPECT_NEAR(g3.z, -1.19f, 1e-5f);
  EXPECT_NEAR(g7.x - p.x, -0.18f, 1e-4f);
  EXPECT_NEAR(arena.parts.hats[7]->position().z, -1.1f, 1e-5f);  // hat8
  arena.hero->setPosition({-30, 0.31f, -1});
  arena.frame();
  const engine::Vec3 q = arena.botObject().position();
  EXPECT_EQ(arena.botObject().rotation(), (engine::Vec3{0, 0, 0}));
  EXPECT_NEAR(arena.parts.guns[1]->position().x - q.x, -0.17f, 1e-4f);
  EXPECT_NEAR(arena.parts.guns[1]->position().z, -1.2f, 1e-5f);
  EXPECT_NEAR(arena.parts.guns[4]->position().x - q.x, 0.18f, 1e-4f);
}

// The tuning: a standing jump lifts the feet about as high as the hero's
// one-step jump, and a bot running at a ledge 2 m up lands on it.
TEST(Bot, JumpReachesAPlatformTwoUnitsUp) {
  BotOptions o;
  o.portal = {20, 0.9f, 0};  // unreachable
  o.portal2 = {40, 0.9f, 0};
  BotArena arena(o);
  arena.activate();
  arena.b().canmove = false;  // hold it still to measure one jump
  arena.settle();
  const float y0 = arena.botObject().position().y;
  arena.b().jump();
  float top = y0;
  for (int i = 0; i < 60; ++i) {
    arena.step();
    top = std::max(top, arena.botObject().position().y);
  }
  EXPECT_NEAR(top - y0, 2.40f, 0.05f);
  RecordProperty("jump_rise_m", std::to_string(top - y0));

  // A ledge whose top is 2 m up with the portal on it, and a jump marker
  // 1.2 m before its edge, a few frames' run ahead of the bot so that no
  // random jump is likely to come first.
  engine::Object& ledge = arena.game->create("ledge");
  ledge.setPosition({arena.botObject().position().x + 4.8f, 1.75f, 0});
  engine::ColliderDef d;
  d.layer = arena.layers.ground;
  ledge.add<engine::BoxCollider>(engine::Vec2{6, 0.5f}, d);
  engine::Object& mark = arena.game->create(zubly::tags::kJumpPointRight);
  mark.setTag(zubly::tags::kJumpPointRight);
  mark.setPosition({ledge.position().x - 4.2f, 0.7f, 0});
  engine::ColliderDef m;
  m.trigger = true;
  m.layer = arena.layers.markers;
  mark.add<engine::BoxCollider>(engine::Vec2{0.2f, 1.4f}, m);
  arena.portal->setPosition({ledge.position().x + 1.5f, 2.6f, 0});
  arena.b().canmove = true;
  arena.seconds(4);
  arena.settle();
  EXPECT_NEAR(arena.botObject().position().x, arena.portal->position().x, 0.25f);
  EXPECT_NEAR(arena.botObject().position().y, 2.0f + zubly::tuning::kBotHeight / 2, 0.03f);  // on the ledge
}

}  // namespace
