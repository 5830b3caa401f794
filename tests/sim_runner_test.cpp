#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "fighters/hero.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "sim/battle_runner.h"
#include "state/save_access.h"
#include "support/game_command.h"
#include "support/source_assets.h"

using zubly::sim::BattleResult;
using zubly::sim::BattleRunner;
using zubly::sim::Outcome;
using zubly::sim::RunnerDef;

namespace {

// map1 with some of its objects taken off screen before the first frame.
RunnerDef map1Without(std::vector<std::string> names, double cap) {
  RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = 11;
  def.capSeconds = cap;
  def.buildScene = [names](engine::Game& game) {
    game.loadSceneNow("map1");
    for (engine::Object* o : game.objects())
      for (const std::string& n : names)
        if (o->name() == n) o->setActive(false);
  };
  return def;
}

}  // namespace

TEST(Sim, TheSameSeedPlaysTheSameBattles) {
  RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = 7;
  BattleRunner first(def), second(def);
  for (int n = 1; n <= 2; ++n) {
    BattleResult a = first.run(n), b = second.run(n);
    EXPECT_EQ(zubly::sim::battleLine(a), zubly::sim::battleLine(b));
    EXPECT_NE(a.outcome, Outcome::Open) << zubly::sim::battleLine(a);
  }
  EXPECT_NE(zubly::sim::battleSeed(7, 1), zubly::sim::battleSeed(7, 2));
  EXPECT_NE(zubly::sim::battleSeed(7, 1), zubly::sim::battleSeed(8, 1));
}

// The autopilot steers through the on-screen buttons only: without them the
// hero never moves, with them it does.
TEST(Sim, WithoutTheButtonsTheHeroStaysPut) {
  struct Case {
    std::vector<std::string> hidden;
    bool moves;
  };
  const Case cases[] = {
      {{"bot", "bot2", "btnleft", "btnright", "jumpbtn", "firebtn"}, false},
      {{"bot", "bot2"}, true},
  };
  for (const Case& c : cases) {
    BattleRunner runner(map1Without(c.hidden, 10));
    float minX = 1e9f, maxX = -1e9f;
    runner.afterFrame = [&](engine::Game& game) {
      engine::Object* hero = game.findWithTag("hero");
      if (!hero || game.time() < 3) return;  // landed on the start ledge by then
      minX = std::min(minX, hero->position().x);
      maxX = std::max(maxX, hero->position().x);
    };
    runner.run(1);
    ASSERT_LE(minX, maxX);
    if (c.moves)
      EXPECT_GT(maxX - minX, 2.0f);
    else
      EXPECT_EQ(maxX, minX);
  }
}

// Battles play in throwaway folders whose saves skip the flushes to disk;
// a player's folder keeps them.
TEST(Sim, BattleSavesDoNotWaitForTheDisk) {
  RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.capSeconds = 1;
  BattleRunner runner(def);
  std::optional<engine::Durability> seen;
  runner.afterFrame = [&](engine::Game& game) { seen = zubly::saveFilesOf(game).durability(); };
  runner.run(1);
  EXPECT_EQ(seen, engine::Durability::Unsynced);
  EXPECT_EQ(engine::FixedDataFolder("").durability(), engine::Durability::Synced);
}

// With an idle hero nobody presses a button: the hero stays where it landed
// and the bots' own rules alone must bring the fight to it.
TEST(Sim, AnIdleHeroIsLeftAloneAndItsFirstHitIsTimed) {
  RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = 3;
  def.capSeconds = 150;
  def.idleHero = true;
  BattleRunner runner(def);
  std::optional<engine::Vec3> landed;
  float drift = 0;
  double hurt = -1;
  runner.afterFrame = [&](engine::Game& game) {
    engine::Object* hero = game.findWithTag("hero");
    if (!hero) return;
    if (hurt < 0 && hero->get<zubly::hero>()->health() < zubly::hero::kStartLive) hurt = game.time();
    if (game.time() < 3 || hurt >= 0) return;  // landed by then; a hit knocks it about
    if (!landed) landed = hero->position();
    drift = std::max(drift, std::abs(hero->position().x - landed->x));
  };
  BattleResult r = runner.run(1);
  EXPECT_TRUE(landed);
  EXPECT_EQ(r.heroShots, 0);
  EXPECT_EQ(drift, 0.0f);
  ASSERT_TRUE(r.firstHit) << zubly::sim::battleLine(r);
  EXPECT_NEAR(*r.firstHit, hurt, 1e-9);
}

TEST(Sim, ABattleThatCannotBeDecidedStopsOpenAtTheCap) {
  // No bots: nothing can end the battle.
  BattleRunner runner(map1Without({"bot", "bot2"}, 4));
  BattleResult r = runner.run(3);
  EXPECT_EQ(r.outcome, Outcome::Open);
  EXPECT_GE(r.seconds, 4.0);
  EXPECT_LT(r.seconds, 4.0 + 1.0 / 60);
  EXPECT_EQ(r.botShots, 0);
  EXPECT_EQ(r.botsKilled, 0);
  EXPECT_FALSE(r.firstHit);  // nobody there to hit the hero
}

TEST(Sim, TheCommandPrintsABattleLinePerBattleAndASummary) {
  std::string cmd = zubly::test::gameCommand() + " --simulate map1 --battles 2 --seed 5";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> lines;
  char buf[512];
  while (fgets(buf, sizeof buf, pipe)) {
    std::string line = buf;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    auto r = zubly::sim::parseBattleLine(lines[i]);
    ASSERT_TRUE(r) << lines[i];
    EXPECT_EQ(r->number, i + 1);
  }
  auto s = zubly::sim::parseSummaryLine(lines[2]);
  ASSERT_TRUE(s) << lines[2];
  EXPECT_EQ(s->battles, 2);
  EXPECT_EQ(s->wins + s->losses + s->open, 2);
  EXPECT_EQ(s->seed, 5u);
  EXPECT_GT(s->wallSeconds, 0);

  for (const char* map : {"nomap", "Scene1"}) {
    std::string bad = zubly::test::gameCommand() + " --simulate " + std::string(map) + " --battles 1 >/dev/null 2>&1";
    int rc = std::system(bad.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2) << map;
  }
}

// A bot held in place while it runs for a portal is reported as stalled,
// with the place it stood; an idle hero, holding no direction, never is.
TEST(Sim, AFighterHeldInPlaceWhileRunningIsAStall) {
  RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = 5;
  def.capSeconds = 7;
  def.idleHero = true;
  BattleRunner runner(def);
  std::optional<engine::Vec3> pinned;
  runner.afterFrame = [&](engine::Game& game) {
    engine::Object* bot = game.findShownByName("bot");
    if (!bot || game.time() < 3) return;
    if (!pinned) pinned = bot->position();
    bot->setPosition(*pinned);
  };
  BattleResult r = runner.run(1);
  ASSERT_TRUE(pinned);
  ASSERT_FALSE(r.stalls.empty()) << zubly::sim::battleLine(r);
  for (const BattleResult::Stall& s : r.stalls) {
    EXPECT_EQ(s.who, "bot");
    EXPECT_NEAR(s.at.x, pinned->x, 0.1f);
    EXPECT_GE(s.time, 5.0);
    EXPECT_NE(s.dir, 0);
  }
}
