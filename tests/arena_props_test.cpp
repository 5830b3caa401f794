// The map props, built by their real prefabs: which touches burst, open or
// blow up what, the splashes, the markers, and the scenery's own motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arena/Jumper.h"
#include "arena/bigball.h"
#include "arena/bird2.h"
#include "arena/birdfly.h"
#include "arena/bochka.h"
#include "arena/listok.h"
#include "arena/melnica.h"
#include "arena/pig.h"
#include "arena/sun.h"
#include "arena/sunduck.h"
#include "arena/tuman.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "scenes/prefabs/arena_prefabs.h"
#include "scenes/prefabs/camera_prefab.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "state/save_files.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"
#include "support/prop_arena.h"

namespace {

using zubly::test::PropArena;
namespace props = zubly::props;

using Maker = std::function<engine::Object&(engine::Game&)>;

// The props that shots act on, each standing on the ground.
Maker makerOf(const std::string& prop) {
  if (prop == "bird2") return [](engine::Game& g) -> engine::Object& { return props::makeBird(g, {0, 0.2f}); };
  if (prop == "birdfly") return [](engine::Game& g) -> engine::Object& { return props::makeFlyingBird(g, {0, 0.2f}); };
  if (prop == "pig") return [](engine::Game& g) -> engine::Object& { return props::makePig(g, {0, 0.3f}, false); };
  if (prop == "sunduck") return [](engine::Game& g) -> engine::Object& { return props::makeChest(g, {0, 0.24f}); };
  return [](engine::Game& g) -> engine::Object& { return props::makeBarrel(g, {0, 0.3f}); };
}

void touch(engine::Object& prop, engine::Object& other, bool trigger) {
  for (engine::Behaviour* b : prop.behaviours()) trigger ? b->onTriggerEnter(other) : b->onContact(other);
}

struct ShotCase {
  const char* prop;
  const char* tag;
  bool trigger;
  int copies;  // burst pieces made: blood, coins or fragments
  bool removedAtOnce;
  int coinsPaid;
};

std::ostream& operator<<(std::ostream& os, const ShotCase& c) {
  return os << c.prop << " touched by " << c.tag << (c.trigger ? " (trigger)" : " (solid)");
}

class ShotTouch : public ::testing::TestWithParam<ShotCase> {};

const char* pieceOf(const std::string& prop) {
  if (prop == "sunduck") return "jumpcoin";
  if (prop == "bochka") return "fragment";
  return "blood";
}

}  // namespace

// Which touches burst, open or blow up which prop, and what each leaves.
TEST_P(ShotTouch, BurstsOpensOrBlowsUpByTagAndContactKind) {
  const ShotCase c = GetParam();
  PropArena arena;
  arena.folder.write(zubly::files::kCoins, "250");
  engine::Object& prop = makerOf(c.prop)(*arena.game);
  arena.frames(1);
  touch(prop, arena.toucher(c.tag), c.trigger);
  EXPECT_EQ(arena.copies(pieceOf(c.prop)), c.copies);
  EXPECT_EQ(prop.removed(), c.removedAtOnce);
  EXPECT_EQ(arena.coins(), 250 + c.coinsPaid);
  if (c.prop == std::string("sunduck") && c.coinsPaid) {
    EXPECT_EQ(prop.get<zubly::sunduck>()->lastBalance(), 250 + c.coinsPaid) << "the balance after paying";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Props, ShotTouch,
    ::testing::Values(
        // Birds burst only through their trigger, by any of the six shots.
        ShotCase{"bird2", "bullet", true, 6, true, 0}, ShotCase{"bird2", "bulletforenemy", true, 6, true, 0},
        ShotCase{"bird2", "bullet3", true, 6, true, 0}, ShotCase{"bird2", "bullet4", true, 6, true, 0},
        ShotCase{"bird2", "bullet5", true, 6, true, 0}, ShotCase{"bird2", "bullet7", true, 6, true, 0},
        ShotCase{"bird2", "bullet", false, 0, false, 0}, ShotCase{"bird2", "enemy", true, 0, false, 0},
        ShotCase{"bird2", "Bullet", true, 0, false, 0}, ShotCase{"birdfly", "bullet4", true, 7, true, 0},
        ShotCase{"birdfly", "hero", true, 0, false, 0},
        // The pig by either kind of contact; its flags never burst it.
        ShotCase{"pig", "bullet5", true, 7, true, 0}, ShotCase{"pig", "bulletforenemy", false, 7, true, 0},
        ShotCase{"pig", "flag", true, 0, false, 0},
        // The chest: every shot but "bulletforenemy" opens it and pays 100.
        ShotCase{"sunduck", "bulletforenemy", true, 0, false, 0},
        ShotCase{"sunduck", "bulletforenemy", false, 0, false, 0}, ShotCase{"sunduck", "bullet7", true, 6, true, 100},
        ShotCase{"sunduck", "bullet", false, 6, true, 100}, ShotCase{"sunduck", "hero", true, 0, false, 0},
        // The barrel blows up (four fragments) and stays a while.
        ShotCase{"bochka", "bulletforenemy", true, 4, false, 0}, ShotCase{"bochka", "bullet3", false, 4, false, 0},
        ShotCase{"bochka", "enemy", false, 0, false, 0}));

// A chest hit by two shots in the same physics step pays for both, before
// its removal at the end of the frame; an absent coin file counts as the
// default balance.
TEST(Props, TwoShotsInOneStepOpenTheChestTwice) {
  PropArena arena;
  const engine::ObjectRef chest = props::makeChest(*arena.game, {0, 0.24f}).ref();
  arena.frames(1);
  const zubly::GunTemplates shots = zubly::gunTemplates(*arena.game, zubly::Side::Bot, 1);  // tagged "bullet"
  arena.game->instantiate(shots.bulletLeft, {0.1f, 0.24f, -1.2f});
  arena.game->instantiate(shots.bulletRight, {-0.1f, 0.24f, -1.2f});
  arena.frames(2);
  EXPECT_EQ(arena.coins(), zubly::defaults::kCoins + 200);
  EXPECT_EQ(arena.copies("jumpcoin"), 12);
  EXPECT_EQ(chest.get(), nullptr) << "removed at the end of the frame";
}

// Two shots 0.2 s apart: two throws of 155 N·s (each after a stop), eight
// fragments, and the removal 0.35 s after the first blast.
TEST(Props, ABarrelShotTwiceBlowsUpTwiceAndGoesAfterTheFirstBlast) {
  PropArena arena;
  engine::Object& barrel = props::makeBarrel(*arena.game, {0, 0.3f});
  arena.frames(30);  // settled on the ground
  auto* body = barrel.get<engine::Body>();
  const engine::ObjectRef ref = barrel.ref();
  const float throwSpeed = zubly::bochka::kBlastImpulse / body->mass();
  // Stopped, then thrown along its own up (the blast's fragments may have set it turning).
  auto thrownAlongUp = [&] {
    const engine::Vec2 v = body->velocity(), up = barrel.up();
    EXPECT_NEAR(v.length(), throwSpeed, 1e-3f);
    EXPECT_NEAR(v.x * up.x + v.y * up.y, throwSpeed, 1e-3f);
  };
  touch(barrel, arena.toucher("bullet"), false);
  thrownAlongUp();
  EXPECT_EQ(barrel.get<engine::Animator>()->getInteger(zubly::anim::kBam), 2);
  arena.seconds(0.2);
  EXPECT_LT(body->velocity().y, throwSpeed - 1);  // slowed by gravity since
  touch(barrel, arena.toucher("bullet5"), true);
  thrownAlongUp();
  EXPECT_EQ(arena.copies("fragment"), 8);
  arena.frames(8);  // 0.333 s after the first blast
  EXPECT_TRUE(ref.get() && !ref.get()->removed());
  arena.frames(2);  // 0.367 s
  EXPECT_FALSE(ref.get() && !ref.get()->removed());
}

namespace {

struct SplashCase {
  const char* prop;
  int copies;      // water drops
  int sounds;      // of the clip "splash"
  double removal;  // s after the first touch of water
};

std::ostream& operator<<(std::ostream& os, const SplashCase& c) { return os << c.prop << " in water"; }

class WaterTouch : public ::testing::TestWithParam<SplashCase> {};

}  // namespace

// Dropped onto water, a floating prop splashes once, however often it
// bounces on it, and is removed a fixed time after the first touch.
TEST_P(WaterTouch, SplashesOnceAndGoesAfterItsDelay) {
  const SplashCase c = GetParam();
  PropArena arena;
  zubly::makeWater(*arena.game, {{0, 1}, {8, 1}, "water", "wide"}, zubly::MapArt{});  // top at y = 1.5
  engine::Object& prop = c.prop == std::string("bigball") ? props::makeBall(*arena.game, {0, 3})
                                                          : props::makeDuck(*arena.game, {0, 3});
  const engine::ObjectRef ref = prop.ref();
  auto* body = prop.get<engine::Body>();
  double firstTouch = -1;
  int bounces = 0, most = 0;
  float lastVy = 0;
  while (ref.get() && !ref.get()->removed() && arena.game->time() < 6) {
    arena.frames(1);
    if (!ref.get() || ref.get()->removed()) break;
    const float vy = body->velocity().y;
    if (lastVy < -0.5f && vy > 0.5f) ++bounces;
    lastVy = vy;
    if (firstTouch < 0 && arena.copies("waterwool") > 0) firstTouch = arena.game->time();
    most = std::max(most, arena.copies("waterwool"));
  }
  ASSERT_GE(firstTouch, 0) << "never touched the water";
  const double gone = arena.game->time();
  EXPECT_EQ(most, c.copies);
  EXPECT_EQ(arena.audio->count("splash"), c.sounds);
  EXPECT_NEAR(gone - firstTouch, c.removal, 2.0 / 60);
  if (c.removal > 1) {
    EXPECT_GE(bounces, 2) << "the ball should touch the water more than once";
  }
}

INSTANTIATE_TEST_SUITE_P(Props, WaterTouch,
                         ::testing::Values(SplashCase{"bigball", 5, 1, 2.0}, SplashCase{"Jumper", 4, 0, 0.1}));

namespace {

struct KickCase {
  const char* prop;
  const char* tag;
  bool kicks;
};

std::ostream& operator<<(std::ostream& os, const KickCase& c) { return os << c.prop << " touched by " << c.tag; }

class Kick : public ::testing::TestWithParam<KickCase> {};

}  // namespace

// Which solid touches make a floating prop squeak or bonk.
TEST_P(Kick, PlaysItsClipOnTheTagsOfItsList) {
  const KickCase c = GetParam();
  PropArena arena;
  engine::Object& prop = c.prop == std::string("bigball") ? props::makeBall(*arena.game, {0, 0.5f})
                                                          : props::makeDuck(*arena.game, {0, 0.2f});
  arena.frames(1);
  touch(prop, arena.toucher(c.tag), false);
  touch(prop, arena.toucher(c.tag), true);  // triggers never kick
  EXPECT_EQ(arena.audio->count("kick"), c.kicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Props, Kick,
                         ::testing::Values(KickCase{"bigball", "bullet", true}, KickCase{"bigball", "bullet3", true},
                                           KickCase{"bigball", "bullet4", true}, KickCase{"bigball", "bullet5", true},
                                           KickCase{"bigball", "hero", true}, KickCase{"bigball", "bot", true},
                                           KickCase{"bigball", "bulletforenemy", false},
                                           KickCase{"bigball", "bullet7", false}, KickCase{"Jumper", "bullet", true},
                                           KickCase{"Jumper", "bullet3", true}, KickCase{"Jumper", "bullet4", false},
                                           KickCase{"Jumper", "hero", false}));

// The duck collects the first "active" object that enters it, and only that one.
TEST(Props, TheDuckCollectsOneActiveObject) {
  PropArena arena;
  engine::Object& duck = props::makeDuck(*arena.game, {0, 0.2f});
  arena.frames(1);
  engine::Object& first = arena.toucher("active");
  engine::Object& second = arena.toucher("active");
  touch(duck, arena.toucher("enemy"), true);
  EXPECT_FALSE(duck.get<zubly::Jumper>()->collected());
  touch(duck, first, true);
  touch(duck, second, true);
  EXPECT_TRUE(first.removed());
  EXPECT_FALSE(second.removed());
  EXPECT_EQ(arena.audio->count("kolo"), 1);
}

// A swim ring rolled along the ground into the duck's reach is collected
// (removed, `kolo`) before the two bump; a second ring rolled after it is
// not, and bumps into the duck instead.
TEST(Props, TheDuckCollectsTheFirstSwimRingRolledIntoIt) {
  PropArena arena;
  engine::Object& duck = props::makeDuck(*arena.game, {0, zubly::tuning::kDuckRadius});
  const auto roll = [&] {
    engine::Object& ring = props::makeRing(*arena.game, {-1.5f, zubly::tuning::kRingRadius});
    EXPECT_TRUE(ring.hasTag(zubly::tags::kActive));
    arena.frames(1);
    ring.get<engine::Body>()->setVelocity({3, 0});
    return ring.ref();
  };
  const engine::ObjectRef first = roll();
  arena.seconds(1.5);
  EXPECT_TRUE(!first.get() || first.get()->removed()) << "the first ring is still there";
  EXPECT_TRUE(duck.get<zubly::Jumper>()->collected());
  EXPECT_EQ(arena.audio->count("kolo"), 1);
  EXPECT_NEAR(duck.position().x, 0, 0.05f) << "the collected ring bumped the duck";

  const engine::ObjectRef second = roll();
  arena.seconds(1.5);
  ASSERT_TRUE(second.get() && !second.get()->removed()) << "the second ring was collected too";
  EXPECT_EQ(arena.audio->count("kolo"), 1);
  EXPECT_GT(duck.position().x, 0.05f) << "the second ring passed through the duck";
}

namespace {

struct PigCase {
  bool check;     // set in the scene
  float firstTo;  // x of the marker it walks to first
};

std::ostream& operator<<(std::ostream& os, const PigCase& c) { return os << (c.check ? "check set" : "check clear"); }

class PigWalk : public ::testing::TestWithParam<PigCase> {};

}  // namespace

// The pig walks to its first marker at 1.5 units per second, turns about at
// the flag there and walks to the other one.
TEST_P(PigWalk, TurnsAtAFlagAndHeadsForTheOtherMarker) {
  const PigCase c = GetParam();
  PropArena arena;
  engine::Object& flag = props::makeFlag(*arena.game, {-3, 0.3f}, {0.3f, 0.8f});
  engine::Object& flag2 = props::makeFlag(*arena.game, {3, 0.3f}, {0.3f, 0.8f});
  engine::Object& p = props::makePig(*arena.game, {0, 0.3f}, c.check);
  auto* walker = p.get<zubly::pig>();
  walker->flag = flag.ref();
  walker->flag2 = flag2.ref();
  const float facing = c.check ? 180.0f : 0.0f;  // the art faces left
  EXPECT_EQ(p.rotation().y, facing);
  arena.seconds(1);
  EXPECT_NEAR(p.position().x, c.firstTo > 0 ? 1.5f : -1.5f, 0.05f);
  EXPECT_EQ(walker->check, c.check);
  arena.seconds(1.5);  // the flag is met 2.5 units out (its half width and the pig's)
  EXPECT_EQ(walker->check, !c.check);
  EXPECT_EQ(p.rotation().y, 180.0f - facing);
  const float turnedAt = p.position().x;
  arena.seconds(1);
  EXPECT_NEAR(p.position().x - turnedAt, c.firstTo > 0 ? -1.5f : 1.5f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Props, PigWalk, ::testing::Values(PigCase{false, -3}, PigCase{true, 3}));

// The sun keeps its offset from the camera; the camera's own area never
// hides its rays, a fog bank passing over it does while it is there.
TEST(Props, TheSunsRaysHideBehindFogButNotForTheCamera) {
  PropArena arena;
  engine::Object& cam = *zubly::buildBattleCamera(*arena.game, "art/arena/background.svg").object;
  cam.setPosition({0, 3, -10});
  engine::Object& s = props::makeSun(*arena.game, {0, 5}, cam.ref());
  engine::Object& fog = props::makeFog(*arena.game, {14, 5});
  fog.get<zubly::tuman>()->Napravlenie = -0.1f;  // 5 units per second
  auto rays = [&] {
    const zubly::sun& behaviour = *s.get<zubly::sun>();
    return behaviour.sun2.get()->activeSelf() + behaviour.sun3.get()->activeSelf();
  };
  arena.seconds(0.5);
  const float offset = s.get<zubly::sun>()->offset();
  EXPECT_GE(offset, -4.0f);
  EXPECT_LE(offset, 4.0f);
  EXPECT_FLOAT_EQ(s.position().x, cam.position().x + offset);
  EXPECT_EQ(rays(), 2) << "inside the camera's area from the start";
  // The fog's core reaches 6.6 units beyond its centre either way.
  auto fogOverSun = [&] { return std::abs(fog.position().x - s.position().x) < 6.0f + 0.6f; };
  while (!fogOverSun() && arena.game->time() < 10) arena.frames(1);
  arena.frames(2);
  EXPECT_EQ(rays(), 0);
  while (fogOverSun() && arena.game->time() < 10) arena.frames(1);
  arena.frames(2);
  EXPECT_EQ(rays(), 2);
  // The camera leaving and entering again changes nothing.
  for (engine::Behaviour* b : s.behaviours()) b->onTriggerExit(cam);
  EXPECT_EQ(rays(), 2);
}

// The wheel hangs where the scene put it until anything at all touches it.
TEST(Props, TheWheelIsLetGoByAnyTouch) {
  struct Case {
    const char* tag;
    bool trigger;
  };
  for (Case c : {Case{"", false}, Case{"water", false}, Case{"hero", true}, Case{"anything", true}}) {
    PropArena arena;
    engine::Object& wheel = props::makeWheel(*arena.game, {0, 3});
    arena.seconds(1);
    EXPECT_NEAR(wheel.position().y, 3.0f, 1e-4f) << c.tag;
    touch(wheel, arena.toucher(c.tag), c.trigger);
    arena.seconds(1.5);
    EXPECT_LT(wheel.position().y, 0.5f) << c.tag << ": fell to the ground";
  }
}

// A fighter takes the bird off; it glides to its marker, slowing as it
// nears it, and a second fighter only flaps it again.
TEST(Props, TheFlyingBirdGlidesToItsMarker) {
  PropArena arena;
  engine::Object& bird = props::makeFlyingBird(*arena.game, {0, 0.2f});
  engine::Object& marker = props::makeMarker(*arena.game, {-10, 10.2f});
  auto* b = bird.get<zubly::birdfly>();
  b->flag = marker.ref();
  arena.frames(1);
  touch(bird, arena.toucher("enemy"), true);
  arena.seconds(0.5);
  EXPECT_FALSE(b->flying());
  EXPECT_EQ(bird.position().x, 0.0f);
  touch(bird, arena.toucher("bot"), true);
  auto* anim = bird.get<engine::Animator>();
  EXPECT_EQ(anim->getInteger(zubly::anim::kFly), 2);
  const float before = (marker.position().xy() - bird.position().xy()).length();
  arena.frames(60);
  const float after = (marker.position().xy() - bird.position().xy()).length();
  EXPECT_NEAR(after / before, std::pow(1 - zubly::birdfly::kGlideRate / 60.0f, 60), 1e-3f);
  anim->setInteger(zubly::anim::kFly, 0);
  touch(bird, arena.toucher("hero"), true);
  EXPECT_EQ(anim->getInteger(zubly::anim::kFly), 2);
  arena.frames(600);
  EXPECT_LT((marker.position().xy() - bird.position().xy()).length(), 1.0f);
}

// The scenery's own motion, step by step: the fog drifts by exactly its
// `Napravlenie` per physics step, the rotor turns by `speed`, and a leaf
// sinks along the diagonal by 0.001 units plus the frame time per frame.
TEST(Props, SceneryMovesByItsOwnSteps) {
  PropArena arena;
  engine::Object& fog = props::makeFog(*arena.game, {0, 5});
  fog.get<zubly::tuman>()->Napravlenie = -0.02f;
  engine::Object& rotor = props::makeWindmill(*arena.game, {0, 8});
  rotor.get<zubly::melnica>()->speed = 1.5f;
  engine::Object& leaf = props::makeLeaf(*arena.game, {0, 20}, {}, "");
  arena.frames(1);  // start-up
  const float fogX = fog.position().x, rotorZ = rotor.rotation().z;
  const engine::Vec3 leafAt = leaf.position(), leafTurn = leaf.rotation();
  for (int i = 0; i < 50; ++i) arena.game->physicsStep();
  EXPECT_NEAR(fog.position().x - fogX, -1.0f, 1e-4f);
  EXPECT_NEAR(rotor.rotation().z - rotorZ, 75.0f, 1e-3f);
  arena.frames(60);
  const float along = 60 * (0.001f + arena.game->frameTime()) / std::sqrt(2.0f);
  EXPECT_NEAR(leaf.position().x - leafAt.x, -along, 1e-3f);
  EXPECT_NEAR(leaf.position().y - leafAt.y, -along, 1e-3f);
  const engine::Vec3 turn = leaf.get<zubly::listok>()->turnPerFrame();
  EXPECT_GE(turn.x, 0.0f);
  EXPECT_LE(turn.x, 2.0f);
  EXPECT_LE(turn.y, 3.0f);
  EXPECT_LE(turn.z, 1.0f);
  EXPECT_NEAR(leaf.rotation().z - leafTurn.z, 60 * turn.z, 1e-2f);
}

// The burst pieces end on their own, so a long battle never piles them up;
// a burst with no template makes none and still removes the prop.
TEST(Props, BurstPiecesEndAfterTheirLifetime) {
  struct Case {
    const char* name;
    engine::ObjectTemplate (*make)(engine::Game&);
    double life;
  };
  for (Case c : {Case{"blood", props::blood, 0.9}, Case{"jumpcoin", props::jumpcoin, 1.2},
                 Case{"waterwool", props::waterwool, 1.2}}) {
    PropArena arena;
    arena.game->instantiate(c.make(*arena.game), {0, 1, -0.3f});
    arena.seconds(c.life - 0.05);
    EXPECT_EQ(arena.copies(c.name), 1) << c.name;
    arena.seconds(0.1);
    EXPECT_EQ(arena.copies(c.name), 0) << c.name;
  }
  PropArena arena;
  engine::Object& bird = props::makeBird(*arena.game, {0, 0.2f});
  for (engine::Behaviour* b : bird.behaviours()) static_cast<zubly::bird2*>(b)->blood = {};
  arena.frames(1);
  touch(bird, arena.toucher("bullet"), true);
  EXPECT_EQ(arena.copies("blood"), 0);
  EXPECT_TRUE(bird.removed());
}
