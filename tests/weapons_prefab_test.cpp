// The real shot prefabs and the armed fighters of a battle built as the game
// builds it: each side's shot tags and layers, the left and right templates
// of each gun, the shells' launch directions, fragments with their shell's
// tag, the blades, nobody hurt by their own side's shots, and the hero's
// guns firing through the real fire button.
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"

#include <string>

#include "fighters/bot.h"
#include "fighters/hero.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/prefabs/tuning.h"
#include "support/real_battle.h"
#include "weapons/bulGun3.h"
#include "weapons/bulGun4.h"
#include "weapons/bullet1.h"
#include "weapons/bullet2.h"
#include "weapons/gun1.h"
#include "weapons/gun3.h"
#include "weapons/gun4.h"
#include "weapons/gun5.h"

namespace {

using zubly::test::RealBattle;
using zubly::test::RealBattleDef;

struct Templates {
  const engine::ObjectTemplate *left, *right;
};

// The templates a side's gun fires, as its fighter holds them.
Templates heroTemplates(RealBattle& b, int gun) {
  zubly::hero& h = b.hero();
  engine::Object* o = h.guns[static_cast<size_t>(zubly::loadout::gunIndex(gun))].get();
  auto* g = o->get<zubly::ShootingGun>();
  return {&g->bulletLeft, &g->bulletRight};
}

Templates botTemplates(RealBattle& b, int gun) {
  const auto& t = b.bot().shots[static_cast<size_t>(zubly::loadout::gunIndex(gun))];
  return {&t.bulletLeft, &t.bulletRight};
}

// The side's own layer and the other side's.
int shotLayer(RealBattle& b, bool hero) {
  auto layers = zubly::tuning::physicsLayers(b.game->physics());
  return hero ? layers.heroShots : layers.botShots;
}

int colliderLayer(engine::Object& o) { return o.get<engine::Collider>()->layer(); }

// Which way a copy flies: -1 left, +1 right, from its behaviour.
int flightOf(engine::Object& o) {
  if (o.get<zubly::bullet1>()) return -1;
  if (o.get<zubly::bullet2>()) return 1;
  if (auto* s = o.get<zubly::bulGun3>()) return s->speed < 0 ? -1 : 1;
  if (auto* s = o.get<zubly::bulGun4>()) return s->speed < 0 ? -1 : 1;
  return 0;
}

struct ShotCase {
  bool hero;
  int gun;
  const char* tag;
  bool shell;
};

std::ostream& operator<<(std::ostream& os, const ShotCase& c) {
  return os << (c.hero ? "hero" : "bot") << " gun " << c.gun;
}

class RealShots : public ::testing::TestWithParam<ShotCase> {};

// Each template carries its side's tag for that gun, sits on its side's shot
// layer, and flies its way; a shell's fragments carry the shell's tag and
// layer too. Copies are made high above the arena, away from everything.
TEST_P(RealShots, TagsLayersAndDirections) {
  const ShotCase c = GetParam();
  RealBattle battle;
  battle.frame();
  Templates t = c.hero ? heroTemplates(battle, c.gun) : botTemplates(battle, c.gun);
  engine::Object& left = battle.game->instantiate(*t.left, {-5, 30, -1.2f});
  engine::Object& right = battle.game->instantiate(*t.right, {5, 30, -1.2f});
  for (engine::Object* o : {&left, &right}) {
    SCOPED_TRACE(o->name());
    EXPECT_EQ(o->tag(), c.tag);
    EXPECT_EQ(colliderLayer(*o), shotLayer(battle, c.hero));
    EXPECT_EQ(o->get<engine::Collider>()->isTrigger(), !c.shell);  // straight shots pass through
  }
  EXPECT_EQ(flightOf(left), -1);
  EXPECT_EQ(flightOf(right), 1);
  battle.frames(6);
  EXPECT_LT(left.position().x, -5);
  EXPECT_GT(right.position().x, 5);
  if (!c.shell) return;

  if (auto* s = left.get<zubly::bulGun3>()) s->bang();
  if (auto* s = left.get<zubly::bulGun4>()) s->bang();
  battle.frame();
  int fragments = 0;
  for (engine::Object* o : battle.game->objects()) {
    if (o->name() != "fragment(Clone)" || o->removed()) continue;
    ++fragments;
    EXPECT_EQ(o->tag(), c.tag);
    EXPECT_EQ(colliderLayer(*o), shotLayer(battle, c.hero));
  }
  EXPECT_EQ(fragments, c.gun == 3 ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Battle, RealShots,
                         ::testing::Values(ShotCase{true, 1, "bulletforenemy", false}, ShotCase{true, 3, "bullet3", true},
                                           ShotCase{true, 4, "bullet4", true}, ShotCase{true, 5, "bullet5", false},
                                           ShotCase{false, 1, "bullet", false}, ShotCase{false, 3, "bullet3", true},
                                           ShotCase{false, 4, "bullet4", true}, ShotCase{false, 5, "bullet5", false}));

// Both blades: a trigger tagged "bullet7" on its side's shot layer.
TEST(RealBlades, TriggersTaggedAsGunSevensShot) {
  RealBattle battle;
  battle.frame();
  for (bool hero : {true, false}) {
    SCOPED_TRACE(hero ? "hero" : "bot");
    const size_t blade7 = static_cast<size_t>(zubly::loadout::gunIndex(7));
    engine::Object& blade = *(hero ? battle.hero().guns[blade7] : battle.bot().guns[blade7]).get();
    EXPECT_EQ(blade.tag(), "bullet7");
    auto* collider = blade.get<engine::CircleCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_EQ(collider->layer(), shotLayer(battle, hero));
  }
}

// Shots, fragments and blades never hurt their own side, and do hurt the
// other: every shot of a side is made on a fighter of that side, then on one
// of the other side; shells burst there.
TEST(RealShotsOnFighters, NobodyIsHurtByTheirOwnSide) {
  RealBattleDef def;
  def.bots = {{"bot", 5}};
  RealBattle battle(def);
  battle.pastTheFreeze();
  battle.bot().canmove = false;  // holds still to be shot at
  battle.botObject().get<engine::Body>()->setVelocity({0, 0});
  auto volley = [&](bool heroSide, engine::Object& at) {
    for (int gun : {1, 3, 4, 5}) {
      Templates t = heroSide ? heroTemplates(battle, gun) : botTemplates(battle, gun);
      engine::Vec3 p = at.position();
      engine::Object& shot = battle.game->instantiate(*t.left, {p.x, p.y, -1.2f});
      battle.frames(2);
      if (auto* s = shot.get<zubly::bulGun3>()) s->bang();
      if (auto* s = shot.get<zubly::bulGun4>()) s->bang();
      // Straight shots are removed by their firer, long before they could
      // reach the other fighter.
      if (shot.get<zubly::bullet1>()) battle.game->destroy(shot);
      battle.frames(40);  // the fragments fall on and about the fighter
    }
  };
  volley(true, battle.heroObject());
  EXPECT_EQ(battle.hero().health(), zubly::hero::kStartLive);
  volley(false, battle.botObject());
  EXPECT_EQ(battle.bot().health(), zubly::bot::kStartLive);
  // The bot's blade on the bot, the hero's on the hero (each always beside
  // its owner): no harm either.
  battle.giveGun(battle.heroObject(), 7);
  battle.giveGun(battle.botObject(), 7);
  battle.frames(30);
  EXPECT_EQ(battle.hero().health(), zubly::hero::kStartLive);
  EXPECT_EQ(battle.bot().health(), zubly::bot::kStartLive);

  volley(true, battle.botObject());
  EXPECT_LT(battle.bot().health(), zubly::bot::kStartLive - 9 - 14);  // more than the straight shots alone
  volley(false, battle.heroObject());
  EXPECT_LT(battle.hero().health(), zubly::hero::kStartLive - 9 - 17);
}

// The armed hero fires each gun through the battle's fire button: the shot
// of the side it faces, from that gun's own template.
TEST(ArmedHero, EachGunFiresItsOwnShotsThroughTheFireButton) {
  const std::pair<int, const char*> guns[] = {{1, "bulletforenemy"}, {3, "bullet3"}, {4, "bullet4"}, {5, "bullet5"}};
  for (auto [gun, tag] : guns) {
    SCOPED_TRACE(gun);
    RealBattle battle;
    battle.pastTheFreeze();
    battle.giveGun(battle.heroObject(), gun);
    battle.frames(2);
    const std::string base = "gun" + std::to_string(gun) + "bullet";
    for (bool right : {false, true}) {
      battle.press(right ? "btnright" : "btnleft");
      battle.frames(3);
      battle.release(right ? "btnright" : "btnleft");
      battle.frames(90);  // past any fire interval
      battle.press("firebtn");
      battle.frame();
      battle.release("firebtn");
      engine::Object* shot = battle.named(base + (right ? "Right" : "Left") + "(Clone)");
      ASSERT_NE(shot, nullptr) << (right ? "right" : "left");
      EXPECT_EQ(flightOf(*shot), right ? 1 : -1);
      EXPECT_EQ(shot->tag(), tag);
      const engine::Object* reload = battle.named("reloadgun");
      EXPECT_TRUE(reload->shown());
      // The reload mark is in the world beside the hero, not fixed on the screen.
      EXPECT_EQ(reload->get<engine::UiRect>(), nullptr);
      EXPECT_LT((reload->position().xy() - battle.heroObject().position().xy()).length(), 0.6f);
      battle.frames(120);
    }
  }
}

}  // namespace
