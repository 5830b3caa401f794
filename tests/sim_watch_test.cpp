#include <gtest/gtest.h>

#include "platform/game.h"
#include "sim/battle_watch.h"

using zubly::sim::BattleResult;
using zubly::sim::BattleWatch;
using zubly::sim::Outcome;

namespace {

struct SimWatch : ::testing::Test {
  engine::Game game;
  BattleWatch watch;
  SimWatch() { game.log().setEcho(false); }
  engine::Object& make(const char* name, const char* tag = "") {
    engine::Object& o = game.create(name);
    o.setTag(tag);
    return o;
  }
  BattleResult frame() {
    game.frame();
    watch.afterFrame(game);
    BattleResult r;
    watch.fill(r);
    return r;
  }
};

}  // namespace

TEST_F(SimWatch, EachShotCopyCountsOnceForItsSide) {
  watch.begin(game);
  make("gun1bulletLeft(Clone)");
  make("botgun5bulletRight(Clone)");
  make("botgun3bulletLeft(Clone)");
  make("gun1fireBall(Clone)");  // a muzzle flash is no shot
  make("fragment(Clone)");      // nor is a shell's fragment
  make("gun1bulletLeft");       // nor a template-named object that is no copy
  BattleResult r = frame();
  EXPECT_EQ(r.heroShots, 1);
  EXPECT_EQ(r.botShots, 2);
  r = frame();  // still flying: not new
  EXPECT_EQ(r.heroShots, 1);
  EXPECT_EQ(r.botShots, 2);
  make("gun1bulletLeft(Clone)");
  EXPECT_EQ(frame().heroShots, 2);
}

TEST_F(SimWatch, PickupsCountChangesOfTheGunInTheHerosHand) {
  engine::Object& gun1 = make("gun1");
  engine::Object& gun5 = make("gun5");
  engine::Object& bot = make("bot", "bot");
  game.create("gun3", &bot);  // a bot's gun is not the hero's
  gun1.setActive(false);
  gun5.setActive(false);
  watch.begin(game);
  EXPECT_EQ(frame().pickups, 0);
  gun1.setActive(true);
  EXPECT_EQ(frame().pickups, 1);
  EXPECT_EQ(frame().pickups, 1);  // the same gun still shown
  gun1.setActive(false);
  gun5.setActive(true);
  EXPECT_EQ(frame().pickups, 2);
}

TEST_F(SimWatch, BotsGoneCountAndTheShownPanelDecides) {
  engine::Object& a = make("bot", "bot");
  make("bot2", "bot");
  engine::Object& win = make("win");
  engine::Object& lost = make("gameover");
  win.setActive(false);
  lost.setActive(false);
  watch.begin(game);
  EXPECT_EQ(frame().botsKilled, 0);
  EXPECT_EQ(watch.outcome(), Outcome::Open);
  game.destroy(a);
  EXPECT_EQ(frame().botsKilled, 1);
  lost.setActive(true);
  frame();
  EXPECT_EQ(watch.outcome(), Outcome::Loss);
  win.setActive(true);  // a later panel does not change a decided battle
  frame();
  EXPECT_EQ(watch.outcome(), Outcome::Loss);
}
