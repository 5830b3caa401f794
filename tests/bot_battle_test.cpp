#include <sstream>

#include "bot_fixture.h"
#include "scenes/scene_list.h"
#include "support/source_assets.h"

namespace {

using bottest::BotArena;
using bottest::BotOptions;

// The last bot reports while the dead hero is not yet removed: the hero
// still counts, so the battle is won; the hero's own report, 0.3 s later,
// changes nothing.
TEST(Bot, LastBotsReportBeforeTheDeadHeroIsRemovedWins) {
  BotOptions o;
  o.realBattle = true;
  o.hero = {-20, 0.31f, -1};
  BotArena arena(o);
  arena.activate();
  arena.seconds(0.2);                                       // the hero is past its own 1.5 s freeze
  for (int i = 0; i < 16; ++i) arena.hit("bullet5", true);  // 217 - 224 < 0
  ASSERT_TRUE(arena.b().isDead());
  arena.seconds(1.0);
  // The hero falls into water 1 s after the bot died; it is removed 2.3 s later.
  engine::Object& water = arena.game->create("water");
  water.setTag(zubly::tags::kWater);
  engine::Vec3 hp = arena.hero->position();
  water.setPosition({hp.x + 0.3f, hp.y, -1});
  engine::ColliderDef d;
  d.layer = arena.layers.botShots;  // meets the hero
  water.add<engine::BoxCollider>(engine::Vec2{0.2f, 0.2f}, d);
  arena.step();
  water.setActive(false);
  engine::ObjectRef heroRef = arena.hero->ref();

  arena.seconds(2.25);  // 3.25 s after the bot's death: decided
  EXPECT_FALSE(arena.botAlive());
  ASSERT_TRUE(heroRef);
  EXPECT_TRUE(arena.win->activeSelf());
  EXPECT_FALSE(arena.gameover->activeSelf());
  EXPECT_FALSE(arena.battleCamera->open());
  const int coins = std::stoi(arena.textwin->get<engine::TextLabel>()->text);
  EXPECT_GE(coins, 300);
  EXPECT_LE(coins, 349);
  arena.seconds(1.0);  // the hero is gone and has reported
  EXPECT_FALSE(heroRef);
  EXPECT_TRUE(arena.win->activeSelf());
  EXPECT_FALSE(arena.gameover->activeSelf());
  EXPECT_EQ(arena.playedCount("winer"), 1);
  EXPECT_EQ(arena.playedCount("lose"), 0);
}

// Where the bots of a real map1 battle are, sampled every second.
std::vector<std::string> battleTrace(uint64_t seed, int seconds) {
  engine::Game game(engine::Services{.assets = zubly::test::sourceAssets()}, seed);
  game.log().setEcho(false);
  zubly::registerScenes(game);
  game.loadSceneNow("map1");
  std::vector<std::string> trace;
  for (int s = 0; s < seconds; ++s) {
    game.frames(60);
    std::ostringstream line;
    line.precision(9);
    for (engine::Object* o : game.objects())
      if (o->hasTag(zubly::tags::kBot) && !o->removed())
        line << o->name() << " " << o->position().x << " " << o->position().y << (o->shown() ? "" : " hidden") << "; ";
    trace.push_back(line.str());
  }
  return trace;
}

// The same seed gives the same battle: every sampled bot position matches
// after 20 s; another seed gives another battle.
TEST(Bot, SameSeedSameMap1Battle) {
  const std::vector<std::string> a = battleTrace(21, 20), b = battleTrace(21, 20);
  ASSERT_EQ(a.size(), 20u);
  ASSERT_NE(a.front().find("bot2"), std::string::npos) << a.front();
  EXPECT_NE(a.front(), a[5]);  // the bots have moved
  EXPECT_EQ(a, b);
  EXPECT_NE(a, battleTrace(22, 20));
}

}  // namespace
