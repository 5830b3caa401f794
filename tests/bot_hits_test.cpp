#include "bot_fixture.h"

namespace {

using bottest::BotArena;
using bottest::BotOptions;
using bottest::kJumpSpeed;
using bottest::kMass;

struct ContactCase {
  const char* tag;
  bool trigger;
  int damage;  // 0: no effect
  bool jumps;  // a 1-in-2 jump when grounded
  bool knock;  // stopped and knocked up by 24 N·s
};

std::ostream& operator<<(std::ostream& os, const ContactCase& c) {
  return os << c.tag << (c.trigger ? " by trigger" : " by solid contact");
}

class BotContact : public ::testing::TestWithParam<ContactCase> {};

// Ten touches from the ground: the damage of each, the white flash and the
// hurt sound 0.1 s later, and whether the touch can make the bot jump.
TEST_P(BotContact, DamageAndJumpsByTagAndContactKind) {
  const ContactCase c = GetParam();
  BotArena arena;
  arena.activate();
  int jumps = 0;
  for (int i = 0; i < 10; ++i) {
    arena.settle();
    const int before = arena.b().health();
    arena.hit(c.tag, c.trigger);
    EXPECT_EQ(before - arena.b().health(), c.damage);
    EXPECT_EQ(arena.material().r, c.damage ? 255.0f : 1.0f);
    const float vy = arena.body().velocity().y;
    if (c.knock) {
      EXPECT_NEAR(vy, 24.0f / kMass, 1e-3f);
    } else if (std::abs(vy - kJumpSpeed) < 1e-3f) {
      ++jumps;
    } else {
      EXPECT_LT(std::abs(vy), 0.5f);
    }
    arena.seconds(0.12);
    EXPECT_EQ(arena.material().r, 1.0f);
    EXPECT_EQ(arena.playedCount("damage"), c.damage ? i + 1 : 0);
  }
  if (c.jumps) {
    EXPECT_GT(jumps, 0);
    EXPECT_LT(jumps, 10);
  } else {
    EXPECT_EQ(jumps, 0);
  }
  EXPECT_FALSE(arena.b().isDead());
}

INSTANTIATE_TEST_SUITE_P(
    Bot, BotContact,
    ::testing::Values(ContactCase{"bullet", false, 9, true, false}, ContactCase{"bullet", true, 9, true, false},
                      ContactCase{"bulletforenemy", false, 9, true, false},
                      ContactCase{"bulletforenemy", true, 9, true, false}, ContactCase{"bullet3", false, 6, false, false},
                      ContactCase{"bullet3", true, 6, false, false}, ContactCase{"bullet4", false, 6, false, false},
                      ContactCase{"bullet4", true, 6, false, false}, ContactCase{"bullet5", false, 14, false, false},
                      ContactCase{"bullet5", true, 14, false, false}, ContactCase{"bullet7", false, 0, false, false},
                      ContactCase{"bullet7", true, 9, true, false}, ContactCase{"enemy", false, 5, false, true},
                      ContactCase{"enemy", true, 1, false, true}, ContactCase{"Bullet", true, 0, false, false},
                      ContactCase{"jumppointleft", false, 0, false, false}));

struct KillCase {
  std::vector<std::string> triggers;  // tags of the trigger touches, in order
  int health;
  bool dead;
};

std::ostream& operator<<(std::ostream& os, const KillCase& c) { return os << "to " << c.health; }

class BotKill : public ::testing::TestWithParam<KillCase> {};

// The bot dies on the hit that takes it below 0; exactly 0 is alive. The
// death sound plays once and the hurt sound of the killing hit never.
TEST_P(BotKill, BelowZeroKills) {
  const KillCase c = GetParam();
  BotArena arena;
  arena.activate();
  std::vector<std::string> touches(15, "bullet5");  // 217 - 210 = 7
  touches.insert(touches.end(), c.triggers.begin(), c.triggers.end());
  for (const std::string& tag : touches) {
    arena.hit(tag, true);
    arena.frames(8);
  }
  EXPECT_EQ(arena.b().health(), c.health);
  EXPECT_EQ(arena.b().isDead(), c.dead);
  EXPECT_EQ(arena.playedCount("dead"), c.dead ? 1 : 0);
  EXPECT_EQ(arena.playedCount("damage"), static_cast<int>(touches.size()) - (c.dead ? 1 : 0));
  EXPECT_EQ(arena.animValue() == zubly::anim::kDead, c.dead);
}

INSTANTIATE_TEST_SUITE_P(Bot, BotKill,
                         ::testing::Values(KillCase{{"enemy", "enemy", "enemy", "enemy", "enemy"}, 2, false},
                                           KillCase{{"enemy", "enemy", "enemy", "enemy", "enemy", "bullet3"}, -4, true},
                                           KillCase{{"bullet3", "enemy"}, 0, false},
                                           KillCase{{"bullet3", "enemy", "enemy"}, -1, true}));

// Killed by damage, then into water: the splash, the marker at 1 s, and at
// 3 s the camera is asked once and the bot is gone; the second "plusik"
// (from the water) is dropped with it.
TEST(Bot, DeathByDamageThenWaterAsksTheCameraOnce) {
  BotArena arena;
  arena.activate();
  for (int i = 0; i < 15; ++i) arena.hit("bullet5", true);
  arena.hit("bullet5", true);  // -7: killed
  ASSERT_TRUE(arena.b().isDead());
  arena.seconds(0.5);
  arena.hit("water", false);
  EXPECT_EQ(arena.playedCount("splash"), 1);
  EXPECT_EQ(arena.playedCount("dead"), 1);
  EXPECT_EQ(arena.countNamed("waterwool(Clone)"), 6);
  arena.seconds(0.45);  // 0.97 s after the killing hit
  EXPECT_FALSE(arena.parts.plusone->activeSelf());
  arena.seconds(0.06);
  EXPECT_TRUE(arena.parts.plusone->activeSelf());
  arena.seconds(1.9);  // 2.92 s
  EXPECT_TRUE(arena.botAlive());
  EXPECT_EQ(arena.referee->calls, 0);
  arena.seconds(0.1);
  EXPECT_FALSE(arena.botAlive());
  EXPECT_EQ(arena.referee->calls, 1);
  arena.seconds(1.5);
  EXPECT_EQ(arena.referee->calls, 1);
}

// A star: its sound, invincibility for 4 s, a knock of 30 N·s; shots and
// hazards do nothing. Water still kills and ends it at once; the bot is
// gone 2.7 s later, before the star would have ended.
TEST(Bot, WaterKillsAnInvincibleBot) {
  BotArena arena;
  arena.activate();
  engine::ObjectRef star = arena.touch(zubly::tags::kStar, false, "star").ref();
  arena.step();
  EXPECT_EQ(arena.playedCount("starsound"), 1);
  EXPECT_TRUE(arena.b().isInvincible());
  EXPECT_NEAR(arena.body().velocity().y, 30.0f / kMass, 1e-3f);
  arena.frame();
  EXPECT_FALSE(star);
  arena.hit("bullet5", true);
  arena.hit("enemy", false);
  EXPECT_EQ(arena.b().health(), 217);
  arena.frame();
  EXPECT_NE(arena.material().r, 255.0f);
  EXPECT_EQ(arena.material(), arena.b().lastTint());

  arena.hit("water", false);
  EXPECT_TRUE(arena.b().isDead());
  EXPECT_FALSE(arena.b().isInvincible());
  const engine::Color last = arena.material();
  arena.frames(10);
  EXPECT_EQ(arena.material(), last);  // the tint stopped changing
  arena.seconds(2.75);
  EXPECT_FALSE(arena.botAlive());
  arena.seconds(2.0);
  EXPECT_EQ(arena.playedCount("endstarsound"), 0);
  EXPECT_EQ(arena.referee->calls, 1);
}

TEST(Bot, StarWhileDeadDoesNothing) {
  BotArena arena;
  arena.activate();
  arena.hit("water", false);
  arena.hit(zubly::tags::kStar, false, "star");
  EXPECT_FALSE(arena.b().isInvincible());
  EXPECT_EQ(arena.playedCount("starsound"), 0);
}

struct PickupCase {
  const char* name;
  int shown;  // index into gun1, gun3, gun4, gun5, gun7
  int gun;
  int jumpFrom, jumpTo;
};

std::ostream& operator<<(std::ostream& os, const PickupCase& c) { return os << c.name; }

class BotPickup : public ::testing::TestWithParam<PickupCase> {};

// A pickup shows its gun and hides the others, re-draws the jump range,
// removes the pickup and turns the bot to the chase; the blade also sets
// the gap to 2.2. A second pickup replaces the first.
TEST_P(BotPickup, ShowsItsGunAndChases) {
  const PickupCase c = GetParam();
  BotArena arena;
  arena.activate();
  arena.pickUp(zubly::names::kGun1Pickup);
  const float gapBefore = arena.b().gap();
  arena.b().needbacktoportal();
  engine::ObjectRef pickup = arena.touch("Untagged", true, c.name).ref();
  arena.step();
  EXPECT_TRUE(arena.b().chasing());
  EXPECT_EQ(arena.b().gunNumber(), c.gun);
  EXPECT_GE(arena.b().jumpRange(), c.jumpFrom);
  EXPECT_LE(arena.b().jumpRange(), c.jumpTo);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(arena.parts.guns[i]->activeSelf(), i == c.shown) << i;
  EXPECT_EQ(arena.b().gap(), c.gun == 7 ? 2.2f : gapBefore);
  arena.frame();
  EXPECT_FALSE(pickup);
}

INSTANTIATE_TEST_SUITE_P(Bot, BotPickup,
                         ::testing::Values(PickupCase{"gun1portal(Clone)", 0, 1, 50, 109},
                                           PickupCase{"gun3portal(Clone)", 1, 3, 30, 59},
                                           PickupCase{"gun4portal(Clone)", 2, 4, 20, 39},
                                           PickupCase{"gun5portal(Clone)", 3, 5, 50, 99},
                                           PickupCase{"gun7portal(Clone)", 4, 7, 30, 39}));

// Pickups touched while dead, and names that are no pickup's, change nothing.
TEST(Bot, PickupsIgnoredWhileDeadOrMisnamed) {
  for (const char* name : {"gun1portal", "Gun1portal(Clone)", "gun2portal(Clone)"}) {
    BotArena arena;
    arena.activate();
    arena.pickUp(name);
    EXPECT_EQ(arena.b().gunNumber(), 0) << name;
    EXPECT_FALSE(arena.b().chasing()) << name;
  }
  BotArena arena;
  arena.activate();
  arena.hit("water", false);
  arena.pickUp(zubly::names::kGun4Pickup);
  EXPECT_EQ(arena.b().gunNumber(), 0);
  for (engine::Object* gun : arena.parts.guns) EXPECT_FALSE(gun->activeSelf());
}

// Gun 1 fires to the side it faces: flash and shot beside the bot's own
// position, removed after 0.07 and 0.38 s. A gun 5 picked up during the
// reload does not fire before the gun-1 reload (0.48 s) is over.
TEST(Bot, ShotsAndAReloadThatANewPickupDoesNotReset) {
  BotArena arena;  // the hero far to the left: the bot faces left
  arena.activate();
  arena.pickUp(zubly::names::kGun1Pickup);
  int frames = 0;
  while (arena.playedCount("gun1boom") == 0 && frames < 600) {
    arena.frame();
    ++frames;
  }
  ASSERT_EQ(arena.playedCount("gun1boom"), 1);
  ASSERT_FALSE(arena.b().facingRight());
  const engine::Vec3 p = arena.botObject().position();
  engine::Object* shot = arena.named("botgun1bulletLeft(Clone)");
  engine::Object* flash = arena.named("botgun1fireBall(Clone)");
  ASSERT_NE(shot, nullptr);
  ASSERT_NE(flash, nullptr);
  EXPECT_NEAR(shot->position().x - p.x, -1.1f, 1e-4f);
  EXPECT_NEAR(shot->position().y - p.y, -0.1f, 1e-4f);
  EXPECT_EQ(shot->position().z, -1.2f);
  EXPECT_NEAR(flash->position().x - p.x, -0.5f, 1e-4f);
  EXPECT_NEAR(flash->position().y - p.y, -0.09f, 1e-4f);
  EXPECT_EQ(flash->position().z, -1.45f);
  EXPECT_FALSE(arena.b().canfire);

  arena.pickUp(zubly::names::kGun5Pickup);  // one frame later
  int sinceShot = 1;
  auto gun5Shots = [&] { return arena.playedCount("gun5boom1") + arena.playedCount("gun5boom2"); };
  while (gun5Shots() == 0 && sinceShot < 600) {
    if (sinceShot == 6) {
      EXPECT_EQ(arena.countNamed("botgun1fireBall(Clone)"), 0);
    }
    if (sinceShot == 24) {
      EXPECT_EQ(arena.countNamed("botgun1bulletLeft(Clone)"), 0);
    }
    if (sinceShot < 28) {
      EXPECT_FALSE(arena.b().canfire) << sinceShot;
    }
    arena.frame();
    ++sinceShot;
  }
  EXPECT_EQ(gun5Shots(), 1);
  EXPECT_GE(sinceShot, 29);  // 0.48 s at 60 frames a second
  EXPECT_EQ(arena.playedCount("gun1boom"), 1);
  EXPECT_NE(arena.named("botgun5bulletLeft(Clone)"), nullptr);
}

// Gun 1's reload of 0.48 s ends in the 29th frame after a shot (29/60 s =
// 0.483 s), and a fire test won in that frame fires: over many shots the
// shortest gap is exactly 29 frames and none is shorter.
TEST(Bot, Gun1FiresAgainTwentyNineFramesAfterAShotAtTheSoonest) {
  BotArena arena;
  arena.activate();
  arena.pickUp(zubly::names::kGun1Pickup);
  std::vector<int64_t> shots;
  for (int f = 0; f < 20000 && shots.size() < 300; ++f) {
    const int before = arena.playedCount("gun1boom");
    arena.frame();
    if (arena.playedCount("gun1boom") > before) shots.push_back(arena.game->frameCount() - 1);
  }
  ASSERT_GE(shots.size(), 300u);
  int64_t shortest = 1000;
  for (size_t i = 1; i < shots.size(); ++i) shortest = std::min(shortest, shots[i] - shots[i - 1]);
  EXPECT_EQ(shortest, 29);
}

// Touching the hero sends a live bot to the farther portal; touching
// another bot throws it up by 30 N·s and sends it to one of the portals.
TEST(Bot, TouchingTheHeroOrABotSendsItBackToAPortal) {
  BotOptions o;
  o.portal = {0, 0.9f, 0};
  o.portal2 = {12, 0.9f, 0};
  BotArena arena(o);
  arena.activate();
  arena.pickUp(zubly::names::kGun3Pickup);
  ASSERT_TRUE(arena.b().chasing());
  arena.hit(zubly::tags::kHero, false);
  EXPECT_FALSE(arena.b().chasing());
  EXPECT_TRUE(arena.b().seeksSecondPortal());

  arena.settle();
  arena.hit(zubly::tags::kBot, false);
  EXPECT_NEAR(arena.body().velocity().y, 30.0f / kMass, 1e-3f);
  EXPECT_FALSE(arena.b().chasing());
}

}  // namespace
