// Health a player can see, read from the fighters: the hero's in the HUD,
// a bar over each bot and an arrow at the screen's edge towards a bot out
// of view. Real battles, real shots.
#include <gtest/gtest.h>

#include "fighters/bot.h"
#include "fighters/hero.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/edge_pointer.h"
#include "platform/ui/widgets.h"
#include "support/real_battle.h"

namespace {

using zubly::test::RealBattle;
using zubly::test::RealBattleDef;

float width(engine::Object* o) {
  return o->get<engine::UiRect>() ? o->get<engine::UiRect>()->size.x : o->get<engine::Sprite>()->size.x;
}

TEST(HealthDisplay, TheHerosHealthInTheHud) {
  RealBattle battle;
  battle.pastTheFreeze();
  engine::Object* number = battle.named("heroHealthText");
  engine::Object* fill = battle.named("heroBarFill");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->get<engine::TextLabel>()->text, "180");
  const float full = width(fill);

  battle.shoot(false, 1, battle.heroObject());  // "bullet": 9
  battle.frames(3);
  ASSERT_EQ(battle.hero().health(), 171);
  EXPECT_EQ(number->get<engine::TextLabel>()->text, "171");
  EXPECT_NEAR(width(fill), full * 171 / 180, 1e-3);
  // The fill's left end stays where it was.
  EXPECT_NEAR(fill->localPosition().x - width(fill) / 2, -full / 2, 1e-3);

  for (int i = 0; i < 20 && !battle.hero().isDead(); ++i) {
    battle.shoot(false, 1, battle.heroObject());
    battle.frames(8);
  }
  ASSERT_TRUE(battle.hero().isDead());
  battle.frame();
  EXPECT_EQ(number->get<engine::TextLabel>()->text, "0");  // below 0 reads 0
  EXPECT_EQ(width(fill), 0);
}

TEST(HealthDisplay, ABarOverEachBotAndAnArrowWhileItIsOutOfView) {
  RealBattleDef def;
  def.bots = {{"bot", 3, "red"}, {"bot2", 30, "green"}};
  RealBattle battle(def);
  battle.pastTheFreeze();
  engine::Object& bot = battle.botObject();
  engine::Object* bar = battle.named("botbar");
  engine::Object* fill = battle.named("botbarfill");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->shown());
  EXPECT_NEAR(bar->position().x, bot.position().x, 1e-4);
  EXPECT_NEAR(bar->position().y, bot.position().y + 0.8f, 0.05f);  // the bot moved a little this frame
  const float full = width(fill);

  battle.shoot(true, 1, bot);  // "bulletforenemy": 9
  battle.frames(3);
  ASSERT_EQ(battle.bot().health(), 208);
  EXPECT_NEAR(width(fill), full * 208 / 217, 1e-4);

  // Each bot has its arrow; the far one is out of view, the near one not
  // (the drawing shows it only then: see the canvas tests).
  engine::Object* arrow = battle.named("bot2arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->get<engine::EdgePointer>()->target, battle.botObject("bot2").ref());
  EXPECT_TRUE(arrow->shown());
  engine::Object* cam = &battle.cameraObject();
  EXPECT_TRUE(engine::edgePlacement(battle.botObject("bot2").position().xy(), cam->position().xy(),
                                    cam->get<engine::Camera>()->viewSize, {1280, 720}, 48));
  EXPECT_FALSE(engine::edgePlacement(bot.position().xy(), cam->position().xy(), cam->get<engine::Camera>()->viewSize,
                                     {1280, 720}, 48));

  // A dead bot shows neither.
  for (int i = 0; i < 30 && !battle.bot().isDead(); ++i) {
    battle.shoot(true, 1, battle.botObject());
    battle.frames(8);
  }
  ASSERT_TRUE(battle.bot().isDead());
  battle.frame();
  EXPECT_FALSE(bar->shown());
  EXPECT_FALSE(battle.named("botarrow")->shown());
  EXPECT_TRUE(battle.named("bot2arrow")->shown());
}

}  // namespace
