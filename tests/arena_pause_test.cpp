// The battle stands still while the abort question is open and behind the
// "paused" screen after the game comes back from the background; automation
// keeps running meanwhile.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/controls.h"
#include "fighters/bot.h"
#include "fighters/hero.h"
#include "platform/automation/script_runner.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/ui/canvas.h"
#include "platform/ui/resume_screen.h"
#include "platform/ui/widgets.h"
#include "support/real_battle.h"

namespace {

using zubly::test::RealBattle;
using zubly::test::RealBattleDef;

// What moves in a battle: the clock, the fighters, a bot's gun cooling down.
struct Motion {
  double time;
  engine::Vec3 hero, bot, bot2;
};

Motion motionOf(RealBattle& b) {
  return {b.game->time(), b.heroObject().position(), b.botObject("bot").position(), b.botObject("bot2").position()};
}

void expectStill(const Motion& a, const Motion& b) {
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.hero, b.hero);
  EXPECT_EQ(a.bot, b.bot);
  EXPECT_EQ(a.bot2, b.bot2);
}

// While the question is open no fighter moves, no timer runs and the hero
// takes no button; "no" closes it and the battle goes on.
TEST(Pause, TheAbortQuestionHoldsTheBattle) {
  RealBattleDef def;
  def.bots = {{"bot", 3}, {"bot2", 5}};
  RealBattle battle(def);
  battle.seconds(1.2);  // the hero is still frozen
  battle.press("abort");
  battle.release("abort");
  ASSERT_TRUE(battle.named("visible")->shown());
  ASSERT_TRUE(battle.named("veil")->shown());
  EXPECT_TRUE(battle.game->sceneHeld());
  const Motion before = motionOf(battle);
  battle.press("btnright");
  battle.seconds(2);  // long past the hero's 1.5 s freeze and the bots' waits
  expectStill(before, motionOf(battle));
  EXPECT_FALSE(battle.hero().canmove) << "its Startmove waits with the clock";
  battle.release("btnright");

  battle.press("no");
  battle.release("no");
  EXPECT_FALSE(battle.named("visible")->shown());
  EXPECT_FALSE(battle.named("veil")->shown());
  EXPECT_FALSE(battle.game->sceneHeld());
  battle.seconds(0.5);
  EXPECT_GT(battle.game->time(), before.time + 0.45);
  EXPECT_TRUE(battle.hero().canmove);
  const float x = battle.heroObject().position().x;
  battle.press("btnright");
  battle.seconds(0.5);
  EXPECT_GT(battle.heroObject().position().x, x + 1);
}

// Back from the background the battle waits behind "paused" ("пауза" in
// Russian) until any key or a touch; the key does nothing else.
TEST(Pause, ThePausedScreenHoldsTheBattleUntilAKeyOrATouch) {
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    RealBattleDef def;
    def.language = language;
    RealBattle battle(def);
    battle.seconds(3);
    engine::Object* paused = battle.named("paused");
    ASSERT_NE(paused, nullptr);
    EXPECT_FALSE(paused->shown());
    EXPECT_EQ(battle.named("pausedtext")->get<engine::TextLabel>()->text,
              std::string(language) == "ru" ? "пауза" : "paused");
    engine::showResumeScreens(*battle.game);
    EXPECT_TRUE(paused->shown());
    const Motion before = motionOf(battle);
    battle.seconds(1);
    expectStill(before, motionOf(battle));

    engine::PointerRouter pointers;
    engine::KeyRouter keys{zubly::gameControls(), pointers};
    const float x = battle.heroObject().position().x;
    keys.keyDown(*battle.game, SDLK_d, false);  // run right: takes the screen away and runs
    EXPECT_FALSE(paused->shown());
    battle.seconds(0.5);
    keys.keyUp(*battle.game, SDLK_d);
    EXPECT_GT(battle.game->time(), before.time + 0.45);
    EXPECT_GT(battle.heroObject().position().x, x + 1.0f) << "the key that ended the pause is held";

    // A key held through the pause (the pause let go of every press) counts
    // as held again at its next repeat, once the screen is gone.
    keys.keyDown(*battle.game, SDLK_a, false);
    keys.reset();
    battle.game->releaseAllPointers();
    engine::showResumeScreens(*battle.game);
    keys.keyDown(*battle.game, SDLK_a, true);  // a repeat: the screen stays
    EXPECT_TRUE(paused->shown());
    keys.keyDown(*battle.game, SDLK_j, false);  // another key ends it (j's fire button is not shown)
    const float x2 = battle.heroObject().position().x;
    keys.keyDown(*battle.game, SDLK_a, true);
    battle.seconds(0.5);
    EXPECT_LT(battle.heroObject().position().x, x2 - 1.0f) << "the held key runs left";
    keys.keyUp(*battle.game, SDLK_a);

    engine::showResumeScreens(*battle.game);
    engine::Canvas canvas;
    pointers.down(*battle.game, canvas, 1, {0, 0});  // a touch anywhere
    pointers.up(*battle.game, 1);
    EXPECT_FALSE(paused->shown());
  }
}

// A script's waits count the frames the game runs, not the battle's clock:
// it can open the question, wait and look, and close it again.
TEST(Pause, AScriptWaitsAndLooksWhileTheBattleIsHeld) {
  RealBattle battle;
  battle.seconds(2);
  engine::PointerRouter pointers;
  engine::KeyRouter keys{zubly::gameControls(), pointers};
  const std::string held = (battle.folder / "held.json").string(), after = (battle.folder / "after.json").string();
  auto parsed = engine::parseScript("tap abort\nwait 1.5\ndump " + held + "\ntap no\nwait 0.5\ndump " + after + "\n");
  ASSERT_TRUE(std::holds_alternative<engine::Script>(parsed));
  engine::ScriptRunner runner(std::get<engine::Script>(std::move(parsed)),
                              {.scriptName = "pause.txt", .pointers = &pointers, .keys = &keys, .endWhenDone = true});
  int frames = 0;
  while (runner.beforeFrame(*battle.game) && frames < 600) {
    battle.frame();
    ++frames;
  }
  ASSERT_FALSE(runner.failed()) << runner.error();
  EXPECT_NEAR(frames, 120, 2);  // 1.5 s and 0.5 s of frames run
  auto read = [](const std::string& path) { return nlohmann::json::parse(std::ifstream(path)); };
  const nlohmann::json a = read(held), b = read(after);
  EXPECT_NEAR(a["time"].get<double>(), 2.0, 0.02) << "the battle's clock stood still";
  EXPECT_NEAR(b["time"].get<double>(), 2.5, 0.04);
}

}  // namespace
