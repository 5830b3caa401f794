#include "hero_fixture.h"

namespace {

using herotest::Arena;

const float kMass = zubly::tuning::kHeroMass;

struct DamageCase {
  const char* tag;
  bool trigger;
  int damage;  // 0: no effect
  bool knock;
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) {
  return os << c.tag << (c.trigger ? " by trigger" : " by solid contact");
}

class HeroDamage : public ::testing::TestWithParam<DamageCase> {};

// Damage by the tag of what touched the hero and the kind of contact, with
// the white flash; hazards also stop the hero and knock it up by 24 N·s.
TEST_P(HeroDamage, TagAndContactKindDecide) {
  const DamageCase c = GetParam();
  Arena arena;
  arena.activate();
  arena.hit(c.tag, c.trigger);
  EXPECT_EQ(arena.h().health(), 180 - c.damage);
  EXPECT_EQ(arena.material().r, c.damage ? 255.0f : 1.0f);
  if (c.knock)
    EXPECT_NEAR(arena.body().velocity().y, 24.0f / kMass, 1e-3f);
  else
    EXPECT_LT(std::abs(arena.body().velocity().y), 1.0f);
  arena.seconds(0.2);
  EXPECT_EQ(arena.material().r, 1.0f);
  EXPECT_EQ(arena.playedCount("damage"), c.damage ? 1 : 0);
  EXPECT_FALSE(arena.h().isDead());
}

INSTANTIATE_TEST_SUITE_P(
    Hero, HeroDamage,
    ::testing::Values(DamageCase{"bullet", false, 9, false}, DamageCase{"bullet", true, 9, false},
                      DamageCase{"bullet3", false, 8, false}, DamageCase{"bullet3", true, 8, false},
                      DamageCase{"bullet4", false, 6, false}, DamageCase{"bullet4", true, 6, false},
                      DamageCase{"bullet5", false, 17, false}, DamageCase{"bullet5", true, 17, false},
                      DamageCase{"bullet7", false, 0, false}, DamageCase{"bullet7", true, 15, false},
                      DamageCase{"enemy", false, 5, true}, DamageCase{"enemy", true, 5, true},
                      DamageCase{"bulletforenemy", false, 0, false}, DamageCase{"bulletforenemy", true, 0, false},
                      DamageCase{"Bullet", true, 0, false}, DamageCase{"bot", false, 0, false}));

// 180 health: twenty hits of 9 leave exactly 0 and the hero alive; the
// twenty-first kills.
TEST(Hero, TwentyHitsOfNineLeaveZeroTheNextKills) {
  Arena arena;
  arena.activate();
  for (int i = 0; i < 20; ++i) {
    arena.hit("bullet", true);
    arena.frame();
  }
  EXPECT_EQ(arena.h().health(), 0);
  EXPECT_FALSE(arena.h().isDead());
  EXPECT_TRUE(arena.h().canmove);
  arena.hit("bullet", true);
  EXPECT_EQ(arena.h().health(), -9);
  EXPECT_TRUE(arena.h().isDead());
  EXPECT_EQ(arena.playedCount("dead"), 1);
}

// Several hits within 0.1 s: each schedules its own colour reset, so the
// hurt sound plays once per hit, 0.1 s after it.
TEST(Hero, HitsWithinATenthEachPlayTheHurtSound) {
  Arena arena;
  arena.activate();
  for (const char* tag : {"bullet", "bullet4", "bullet3"}) {
    arena.hit(tag, true);
    arena.frame();
  }
  EXPECT_EQ(arena.h().health(), 180 - 9 - 6 - 8);
  EXPECT_EQ(arena.playedCount("damage"), 0);
  arena.seconds(0.12);
  EXPECT_EQ(arena.playedCount("damage"), 3);
}

// A star: its sound, invincibility, a knock of 30 N·s up, the star removed.
// Shots and hazards then do nothing at all; water still kills.
TEST(Hero, InvincibleIgnoresShotsButNotWater) {
  Arena arena;
  arena.activate();
  engine::ObjectRef star = arena.touch("star", false, "star").ref();
  arena.step();
  EXPECT_EQ(arena.playedCount("starsound"), 1);
  EXPECT_TRUE(arena.h().isInvincible());
  EXPECT_NEAR(arena.body().velocity().y, 30.0f / kMass, 1e-3f);
  arena.frame();
  EXPECT_FALSE(star);

  arena.frames(3);
  const float vy = arena.body().velocity().y;
  arena.hit("bullet5", true);
  arena.hit("enemy", false);
  EXPECT_EQ(arena.h().health(), 180);
  EXPECT_NE(arena.material().r, 255.0f);
  // Only the two steps' gravity: no knock-up.
  const float fall = -zubly::tuning::kGravity.y * zubly::tuning::kHeroGravityScale * 2 * 0.02f;
  EXPECT_NEAR(arena.body().velocity().y - vy, -fall, 0.05f);
  arena.frame();
  EXPECT_NE(arena.h().lastTint(), engine::Color{});  // tinted while invincible
  EXPECT_GE(arena.material().r, 0.3f);
  EXPECT_LE(arena.material().r, 1.0f);

  arena.seconds(0.4);  // the dead hero then outlasts the star
  arena.hit("water", false);
  EXPECT_TRUE(arena.h().isDead());
  EXPECT_FALSE(arena.h().isInvincible());
  EXPECT_EQ(arena.playedCount("splash"), 1);
  EXPECT_EQ(arena.playedCount("dead"), 0);
  const engine::Color last = arena.material();
  arena.frames(10);
  EXPECT_EQ(arena.material(), last);  // the tint stopped changing
  // starStop still runs 2.5 s after the star, while the dead hero remains.
  arena.seconds(2.0);
  ASSERT_TRUE(arena.heroAlive());
  EXPECT_EQ(arena.playedCount("endstarsound"), 1);
  EXPECT_EQ(arena.material(), (engine::Color{1, 1, 1, 1}));
}

// A second star during invincibility plays the star sound and knocks up
// again; invincibility still ends 2.5 s after the first star.
TEST(Hero, SecondStarKnocksAgainButEndsWithTheFirst) {
  Arena arena;
  arena.activate();
  arena.hit("star", false, "star");
  arena.frame();
  arena.seconds(1.0);
  arena.hit("star", false, "star");
  EXPECT_EQ(arena.playedCount("starsound"), 2);
  EXPECT_NEAR(arena.body().velocity().y, 30.0f / kMass, 1e-3f);
  arena.seconds(1.4);  // 2.43 s after the first star
  EXPECT_TRUE(arena.h().isInvincible());
  arena.seconds(0.1);
  EXPECT_FALSE(arena.h().isInvincible());
  EXPECT_EQ(arena.playedCount("endstarsound"), 1);
  arena.hit("bullet", true);
  EXPECT_EQ(arena.h().health(), 171);
  arena.seconds(1.1);  // the second star's end plays its sound once more
  EXPECT_EQ(arena.playedCount("endstarsound"), 2);
}

struct PickupCase {
  const char* name;
  int shown;  // index of the gun shown, -1: none changes
};

std::ostream& operator<<(std::ostream& os, const PickupCase& c) { return os << c.name; }

class HeroPickup : public ::testing::TestWithParam<PickupCase> {};

// A pickup shows its gun and hides the others (replacing the gun held),
// is removed and shows the fire button; other names are no pickups.
TEST_P(HeroPickup, PickupByCopyName) {
  const PickupCase c = GetParam();
  Arena arena;
  arena.activate();
  arena.parts.guns[c.shown == 1 ? 2 : 1]->setActive(true);  // a gun held before
  engine::ObjectRef pickup = arena.touch("Untagged", true, c.name).ref();
  arena.step();
  arena.frame();
  if (c.shown < 0) {
    EXPECT_TRUE(pickup);
    EXPECT_FALSE(arena.button(herotest::kFire).activeSelf());
    return;
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(arena.parts.guns[i]->activeSelf(), i == c.shown) << i;
  EXPECT_FALSE(pickup);
  EXPECT_TRUE(arena.button(herotest::kFire).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroPickup,
                         ::testing::Values(PickupCase{"gun1portal(Clone)", 0}, PickupCase{"gun3portal(Clone)", 1},
                                           PickupCase{"gun4portal(Clone)", 2}, PickupCase{"gun5portal(Clone)", 3},
                                           PickupCase{"gun7portal(Clone)", 4}, PickupCase{"gun1portal", -1},
                                           PickupCase{"gun2portal(Clone)", -1}));

// Pickups touched while dead, or by the very touch that kills, are ignored.
TEST(Hero, PickupsIgnoredWhileDeadOrAtTheKillingHit) {
  Arena arena;
  arena.activate();
  for (int i = 0; i < 20; ++i) {
    arena.hit("bullet", true);
    arena.frame();
  }
  arena.hit("bullet", true, "gun5portal(Clone)");  // the killing hit is a pickup's name
  ASSERT_TRUE(arena.h().isDead());
  EXPECT_FALSE(arena.parts.guns[3]->activeSelf());
  engine::ObjectRef later = arena.touch("Untagged", true, "gun1portal(Clone)").ref();
  arena.step();
  arena.frame();
  EXPECT_TRUE(later);
  EXPECT_FALSE(arena.parts.guns[0]->activeSelf());
  EXPECT_FALSE(arena.button(herotest::kFire).activeSelf());
}

// Death: the body is stopped and thrown up (25 N·s), "Anim" 3, controls
// off, guns and hats hidden (the fire button stays), no hurt sound; 2.3 s
// later the battle camera hears of it and the hero is removed.
TEST(Hero, DeathTimeline) {
  Arena arena;
  arena.activate();
  arena.hit("Untagged", true, "gun4portal(Clone)");
  arena.frame();
  ASSERT_TRUE(arena.button(herotest::kFire).activeSelf());
  for (int i = 0; i < 10; ++i) {
    arena.hit("bullet5", true);
    arena.frame();
  }
  arena.hit("bullet5", false);  // 11 × 17 = 187: below 0
  ASSERT_TRUE(arena.h().isDead());
  EXPECT_NEAR(arena.body().velocity().y, 25.0f / kMass, 1e-3f);
  EXPECT_EQ(arena.animValue(), 3);
  EXPECT_FALSE(arena.h().canmove);
  for (engine::Object* o : arena.parts.guns) EXPECT_FALSE(o->activeSelf()) << o->name();
  for (engine::Object* o : arena.parts.hats) EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_TRUE(arena.button(herotest::kFire).activeSelf());
  const engine::Vec3 gunAt = arena.parts.guns[2]->position();
  const int hurtSounds = arena.playedCount("damage");

  arena.seconds(2.2);
  EXPECT_EQ(arena.referee->calls, 0);
  EXPECT_TRUE(arena.heroAlive());
  EXPECT_EQ(arena.playedCount("damage"), hurtSounds);  // the killing hit has no hurt sound
  EXPECT_EQ(arena.parts.guns[2]->position(), gunAt);   // no longer carried
  arena.seconds(0.12);
  EXPECT_EQ(arena.referee->calls, 1);
  EXPECT_FALSE(arena.heroAlive());
  EXPECT_EQ(arena.game.countWithTag("hero"), 0);
}

// Water with health left: the splash (five particles under the hero, once)
// and its sound, not the death sound; every further touch of water throws
// the dead hero up again.
TEST(Hero, WaterSplashesOnceAndThrowsUpOnEveryTouch) {
  Arena arena;
  arena.activate();
  arena.hit("water", false);
  const engine::Vec3 p = arena.heroObject().position();
  EXPECT_TRUE(arena.h().isDead());
  EXPECT_EQ(arena.h().health(), 180);
  EXPECT_EQ(arena.playedCount("splash"), 1);
  EXPECT_EQ(arena.playedCount("dead"), 0);
  std::vector<engine::Object*> drops = arena.game.findAllWithTag("splashdrop");
  ASSERT_EQ(drops.size(), 5u);
  for (engine::Object* d : drops) {
    EXPECT_EQ(d->name(), "waterwool(Clone)");
    EXPECT_FLOAT_EQ(d->position().x, p.x);
    EXPECT_NEAR(d->position().y, p.y - 0.2f, 0.02f);
    EXPECT_EQ(d->position().z, -2.3f);
  }
  arena.seconds(0.3);
  arena.hit("water", false);
  EXPECT_NEAR(arena.body().velocity().y, 25.0f / kMass, 1e-3f);
  EXPECT_EQ(arena.game.findAllWithTag("splashdrop").size(), 5u);
  EXPECT_EQ(arena.playedCount("splash"), 1);
}

}  // namespace
