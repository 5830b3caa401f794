// The blades hurt by touch whatever the sleep state of the fighter they
// touch: Box2D puts a body that has rested for about half a second to
// sleep, and the blades move by having their place set, not by velocity.
#include <gtest/gtest.h>

#include "fighters/bot.h"
#include "fighters/hero.h"
#include "platform/physics/body.h"
#include "support/real_battle.h"

namespace {

using zubly::test::RealBattle;
using zubly::test::RealBattleDef;

// Holds a bot still where it stands: no steering, no speed left.
void standStill(RealBattle& battle, const std::string& name = "bot") {
  battle.bot(name).canmove = false;
  battle.botObject(name).get<engine::Body>()->setVelocity({0, 0});
}

// Until the hero faces the given way, holding that direction's button.
void turn(RealBattle& battle, bool right) {
  const char* button = right ? "btnright" : "btnleft";
  battle.press(button);
  for (int i = 0; i < 5 && battle.hero().facingRight() != right; ++i) battle.frame();
  battle.release(button);
  ASSERT_EQ(battle.hero().facingRight(), right);
}

// The hero stands facing right beside a resting bot, its blade behind it
// (gun 7 sits on the side opposite to the other guns). It turns left: the
// blade swings round onto the sleeping bot and hurts it (bullet7 on a
// trigger: 9).
TEST(Blade, TheHerosBladeHurtsABotAtRest) {
  RealBattleDef def;
  def.bots = {{"bot", 4.0f}};
  RealBattle battle(def);
  battle.pastTheFreeze();
  standStill(battle);
  turn(battle, true);
  battle.giveGun(battle.heroObject(), 7);
  battle.frames(2);
  ASSERT_TRUE(battle.named("gun7")->activeSelf());
  const engine::Vec3 h = battle.heroObject().position();
  battle.botObject().setPosition({h.x + 0.5f, h.y, -1});
  battle.press("firebtn");  // the blade spins, behind the hero
  battle.seconds(1.5);
  ASSERT_FALSE(RealBattle::awake(battle.botObject())) << "the bot should rest asleep";
  ASSERT_EQ(battle.bot().health(), zubly::bot::kStartLive);

  turn(battle, false);
  battle.frames(3);
  EXPECT_EQ(battle.bot().health(), zubly::bot::kStartLive - 9);
}

// A bot carrying the blade slides up to the resting hero (the blade on its
// side towards the hero) and stops short of touching it with its body: the
// blade alone touches the sleeping hero and hurts it (bullet7 on a
// trigger: 15).
TEST(Blade, ABotsBladeHurtsTheHeroAtRest) {
  RealBattleDef def;
  def.bots = {{"bot", -3.0f}};
  RealBattle battle(def);
  battle.pastTheFreeze();
  standStill(battle);
  battle.giveGun(battle.botObject(), 7);
  battle.frames(2);
  ASSERT_EQ(battle.bot().gunNumber(), 7);
  ASSERT_FALSE(battle.bot().facingRight());  // the blade sits on its right
  const engine::Vec3 h = battle.heroObject().position();
  battle.botObject().setPosition({h.x - 1.5f, h.y, -1});
  battle.seconds(1.5);
  ASSERT_FALSE(RealBattle::awake(battle.heroObject())) << "the hero should rest asleep";
  ASSERT_EQ(battle.hero().health(), zubly::hero::kStartLive);

  auto& body = *battle.botObject().get<engine::Body>();
  body.setVelocity({1, 0});
  for (int i = 0; i < 120 && battle.botObject().position().x < h.x - 0.56f; ++i) battle.frame();
  body.setVelocity({0, 0});
  battle.frames(3);
  EXPECT_LT(h.x - battle.botObject().position().x, 0.68f);  // the blade reaches the hero
  EXPECT_GT(h.x - battle.botObject().position().x, 0.45f);  // the bodies do not touch
  EXPECT_EQ(battle.hero().health(), zubly::hero::kStartLive - 15);
}

}  // namespace
