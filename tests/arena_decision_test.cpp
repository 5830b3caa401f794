// From a fighter's death to the match's decision, end to end in a battle
// built as the game builds it, with the real battle camera and real shots;
// and what the hero does to that camera: the star zoom, and a dead hero
// thrown up again on every landing.
#include <gtest/gtest.h>

#include <string>

#include "arena/camera.h"
#include "fighters/bot.h"
#include "fighters/hero.h"
#include "hero_fixture.h"
#include "platform/physics/body.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/arena_prefabs.h"
#include "support/real_battle.h"

namespace {

using zubly::test::RealBattle;
using zubly::test::RealBattleDef;

// Shoots until the fighter is dead; returns the frame its killing hit came in.
template <class IsDead>
int64_t shootDead(RealBattle& battle, bool heroSide, engine::Object& fighter, IsDead dead) {
  for (int i = 0; i < 40; ++i) {
    battle.shoot(heroSide, 5, fighter);
    for (int f = 0; f < 8; ++f) {
      battle.frame();
      if (dead()) return battle.game->frameCount() - 1;
    }
  }
  ADD_FAILURE() << "the fighter did not die";
  return -1;
}

bool shown(RealBattle& battle, const char* name) { return battle.named(name)->shown(); }

int coins(RealBattle& battle, const char* label) {
  return std::stoi(battle.named(label)->get<engine::TextLabel>()->text);
}

// The hero killed by a bot's shots in frame d: removed and reporting at
// d + 2.3 s (138 frames), the loss decided 0.2 s (12 frames) later; the
// loss panel shows 30 to 64 coins, the bots are hidden, the loss sound plays.
TEST(Decision, AHeroKilledByABotsShotsEndsInTheLossPanel) {
  RealBattle battle;
  battle.pastTheFreeze();
  zubly::hero& h = battle.hero();
  const int64_t d = shootDead(battle, false, battle.heroObject(), [&] { return h.isDead(); });
  battle.frames(static_cast<int>(d + 150 - battle.game->frameCount()));  // through frame d + 149
  EXPECT_EQ(battle.named("hero"), nullptr);
  EXPECT_FALSE(shown(battle, "gameover"));
  EXPECT_TRUE(battle.camera().open());
  battle.frame();  // frame d + 150
  EXPECT_TRUE(shown(battle, "gameover"));
  EXPECT_FALSE(shown(battle, "win"));
  EXPECT_FALSE(battle.camera().open());
  EXPECT_GE(coins(battle, "textfalse"), 30);
  EXPECT_LE(coins(battle, "textfalse"), 64);
  EXPECT_FALSE(battle.botObject("bot").activeSelf());
  EXPECT_FALSE(battle.botObject("bot2").activeSelf());
  EXPECT_EQ(battle.audio->count("lose"), 1);
  EXPECT_EQ(battle.audio->count("winer"), 0);
}

// The last bot killed by the hero's shots in frame d: its marker at 1 s, its
// report and removal at 3 s (180 frames), the win decided 0.2 s later; the
// first bot's death decides nothing.
TEST(Decision, TheLastBotKilledEndsInTheWinPanel) {
  RealBattle battle;
  battle.pastTheFreeze();
  zubly::bot& first = battle.bot("bot");
  shootDead(battle, true, battle.botObject("bot"), [&] { return first.isDead(); });
  battle.seconds(3.5);
  EXPECT_EQ(battle.named("bot"), nullptr);
  EXPECT_FALSE(shown(battle, "win"));
  EXPECT_TRUE(battle.camera().open());

  zubly::bot& last = battle.bot("bot2");
  const int64_t d = shootDead(battle, true, battle.botObject("bot2"), [&] { return last.isDead(); });
  battle.frames(static_cast<int>(d + 192 - battle.game->frameCount()));  // through frame d + 191
  EXPECT_EQ(battle.named("bot2"), nullptr);
  EXPECT_FALSE(shown(battle, "win"));
  battle.frame();  // frame d + 192
  EXPECT_TRUE(shown(battle, "win"));
  EXPECT_FALSE(shown(battle, "gameover"));
  EXPECT_GE(coins(battle, "textwin"), 300);
  EXPECT_LE(coins(battle, "textwin"), 349);
  EXPECT_EQ(battle.audio->count("winer"), 1);
  // The hero, still standing, decides nothing more.
  battle.seconds(2);
  EXPECT_FALSE(shown(battle, "gameover"));
}

// A star makes the hero invincible for 2.5 s and zooms the real camera out
// towards 4.7 (rate 3.5); after it the view draws back in to 3.5.
TEST(Decision, AStarZoomsTheBattleCameraOutToFourPointSeven) {
  RealBattle battle;
  battle.pastTheFreeze();
  battle.seconds(2);
  auto& view = *battle.cameraObject().get<engine::Camera>();
  ASSERT_NEAR(view.viewSize, 3.5f, 1e-3);
  zubly::makeStar(*battle.game, battle.heroObject().position().xy());
  battle.frames(3);
  ASSERT_TRUE(battle.hero().isInvincible());
  EXPECT_EQ(battle.named("star"), nullptr);  // taken
  battle.seconds(2.3);
  EXPECT_TRUE(battle.hero().isInvincible());
  EXPECT_NEAR(view.viewSize, 4.7f, 2e-3);
  EXPECT_GT(view.viewSize, 4.69f);
  battle.seconds(0.3);
  EXPECT_FALSE(battle.hero().isInvincible());
  battle.seconds(2.5);
  EXPECT_NEAR(view.viewSize, 3.5f, 2e-3);
}

// Once below 0 health, every solid contact throws the hero up again: the
// dead hero bounces on the ground until it is removed, each landing giving
// it the death's 25 N·s again.
TEST(Decision, ADeadHeroIsThrownUpAgainOnEachLanding) {
  herotest::Arena arena;
  arena.activate();
  for (int i = 0; i < 11; ++i) arena.hit("bullet5", true);  // 11 × 17 = 187
  ASSERT_TRUE(arena.h().isDead());
  const float thrown = 25.0f / zubly::tuning::kHeroMass;  // m/s up
  int throws = 0;
  float highest = 0;
  const float ground = arena.heroObject().position().y;
  for (int s = 0; s < 100 && arena.heroAlive(); ++s) {  // 2 s of steps
    arena.step();
    throws += std::abs(arena.body().velocity().y - thrown) < 1e-4f;
    highest = std::max(highest, arena.heroObject().position().y - ground);
  }
  EXPECT_GE(throws, 2);  // two landings at least, ~0.26 s apart
  // Up about as high as the throw's speed carries against the hero's gravity.
  const float g = -zubly::tuning::kGravity.y * zubly::tuning::kHeroGravityScale;
  EXPECT_GT(highest, 0.75f * thrown * thrown / (2 * g));
}

}  // namespace
