// The battle's small companions and the intro they make: a button that
// glides after its target, a board that waits 2.3 s and then glides away,
// and a runner that races to a flag while the camera draws in.
#include <gtest/gtest.h>

#include "arena/starthero.h"
#include "arena/tablecanvasshow.h"
#include "arena/twobtngo.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets.h"
#include "support/real_battle.h"

namespace {

constexpr float kDt = 1.0f / 60;

std::unique_ptr<engine::Game> quietGame() {
  auto g = std::make_unique<engine::Game>(engine::Services{}, 1);
  g->log().setEcho(false);
  return g;
}

engine::Object& at(engine::Game& game, const char* name, engine::Vec3 p) {
  engine::Object& o = game.create(name);
  o.setPosition(p);
  return o;
}

// Every frame it covers 4.5/60 of the way to (x, y of its target, -10);
// released, it shows both of its objects; with its target gone it stays.
TEST(Twobtngo, GlidesAfterItsTargetAndShowsBothObjectsOnRelease) {
  auto game = quietGame();
  engine::Object& target = at(*game, "target", {100, 50, 7});
  engine::Object& button = at(*game, "button", {0, 0, 0});
  engine::Object& panel = at(*game, "panel", {});
  engine::Object& flag = at(*game, "flag", {});
  panel.setActive(false);
  flag.setActive(false);
  auto& go = button.add<zubly::twobtngo>();
  go.who = target.ref();
  go.visible = panel.ref();
  go.restartflag = flag.ref();
  game->frame();
  const float share = 4.5f * kDt;
  EXPECT_FLOAT_EQ(button.position().x, 100 * share);
  EXPECT_FLOAT_EQ(button.position().y, 50 * share);
  EXPECT_FLOAT_EQ(button.position().z, -10 * share);
  game->frame();
  EXPECT_FLOAT_EQ(button.position().x, 100 * share + (100 - 100 * share) * share);
  game->frames(300);
  EXPECT_NEAR(button.position().x, 100, 1e-3);
  EXPECT_NEAR(button.position().z, -10, 1e-3);
  EXPECT_FALSE(panel.activeSelf());

  game->pointerDown(1, button);
  EXPECT_FALSE(panel.activeSelf());  // the release shows them, not the press
  game->pointerUp(1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(flag.activeSelf());

  game->destroy(target);
  game->frame();
  button.setPosition({5, 5, 5});
  game->frames(3);
  EXPECT_EQ(button.position(), (engine::Vec3{5, 5, 5}));
}

// It stays where it was put through 2.283 s (frame 137); its timer runs at
// 2.3 s (frame 138) and from that frame on it covers 1.8/60 of the way.
TEST(Tablecanvasshow, WaitsTwoPointThreeSecondsThenGlidesAtRateOnePointEight) {
  auto game = quietGame();
  engine::Object& target = at(*game, "target", {0, 600, 0});
  engine::Object& board = at(*game, "board", {0, 150, 0});
  auto& show = board.add<zubly::tablecanvasshow>();
  show.who = target.ref();
  game->frames(138);  // frames 0 to 137
  EXPECT_TRUE(show.waiting());
  EXPECT_EQ(board.position(), (engine::Vec3{0, 150, 0}));
  game->frame();  // frame 138 = 2.3 s
  EXPECT_FALSE(show.waiting());
  const float share = 1.8f * kDt;
  EXPECT_FLOAT_EQ(board.position().y, 150 + 450 * share);
  EXPECT_FLOAT_EQ(board.position().z, -10 * share);
  game->frames(600);
  EXPECT_NEAR(board.position().y, 600, 1e-2);
}

// A runner with a kinematic body and a trigger, a flag of the same layer.
struct RunRig {
  std::unique_ptr<engine::Game> game = quietGame();
  engine::Object& cam = at(*game, "camera", {0, 0, -10});
  engine::Object& flag = at(*game, "flag", {4.8f, 0, 0});
  engine::Object& runner = at(*game, "runner", {0, 0, 0});
  zubly::starthero* run = nullptr;

  explicit RunRig(bool flagTrigger) {
    game->physics().setGravity({0, 0});
    cam.add<engine::Camera>(4.7f);
    flag.setTag("flag");
    if (flagTrigger) flag.add<engine::BoxCollider>(engine::Vec2{0.1f, 1}, engine::ColliderDef{.trigger = true});
    runner.add<engine::Animator>();
    runner.add<engine::Body>(engine::BodyDef{.type = engine::BodyType::Kinematic, .gravityScale = 0});
    runner.add<engine::CircleCollider>(0.2f, engine::ColliderDef{.trigger = true});
    run = &runner.add<zubly::starthero>();
    run->Cam = cam.ref();
    run->flag = flag.ref();
  }
  float viewSize() { return cam.get<engine::Camera>()->viewSize; }
  int anim() { return runner.get<engine::Animator>()->getInteger("Anim"); }
};

// 3.2 units a second, 0.064 a physics step, straight at the flag and never
// past it; the view size blends towards 3.5 at rate 1 every frame.
TEST(Starthero, RunsToItsFlagNeverPastItWhileTheViewDrawsIn) {
  RunRig rig(false);
  rig.game->frame();  // frame 0 has one physics step
  EXPECT_FLOAT_EQ(rig.runner.position().x, 0.064f);
  EXPECT_FLOAT_EQ(rig.viewSize(), 4.7f + (3.5f - 4.7f) * kDt);
  rig.game->frames(5);  // frames 1 to 5: four more steps
  EXPECT_NEAR(rig.runner.position().x, 5 * 0.064f, 1e-5);
  rig.game->frames(120);  // 2.1 s in all: past the 1.5 s the run takes
  EXPECT_EQ(rig.runner.position(), rig.flag.position());
  EXPECT_NEAR(rig.viewSize(), 3.5f + 1.2f * std::pow(1 - kDt, 126.0f), 1e-4);
  EXPECT_FALSE(rig.run->check);
}

// A collider tagged "flag" entering its trigger stops the run and sets
// "Anim" 2; a second touch would set it running again.
TEST(Starthero, AFlagTouchStopsTheRunAndASecondResumesIt) {
  RunRig rig(true);
  for (int i = 0; i < 200 && !rig.run->check; ++i) rig.game->frame();
  ASSERT_TRUE(rig.run->check);
  EXPECT_EQ(rig.anim(), 2);
  // Stopped at the first touch: the flag's pole (0.05 and Box2D's skin of
  // 0.01) and its reach (0.2) overlap, within one step of 0.064 of where
  // they first did.
  const float stoppedAt = rig.runner.position().x;
  EXPECT_GT(stoppedAt, 4.8f - 0.26f - 0.001f);
  EXPECT_LT(stoppedAt, 4.8f - 0.25f + 0.065f);
  rig.game->frames(30);
  EXPECT_EQ(rig.runner.position().x, stoppedAt);

  // The flag moves off and back onto the runner: a second touch resumes it.
  rig.flag.setPosition({9, 0, 0});
  rig.game->frames(2);
  rig.flag.setPosition({stoppedAt, 0, 0});
  rig.game->frames(2);
  EXPECT_FALSE(rig.run->check);
  rig.flag.setPosition({9, 0, 0});
  rig.game->frames(30);
  EXPECT_GT(rig.runner.position().x, stoppedAt + 1);
}

// The intro of a battle built as the game builds it.
struct IntroCase {
  const char* language;
  const char* caption;
};

std::ostream& operator<<(std::ostream& os, const IntroCase& c) { return os << "language " << c.language; }

class BattleIntro : public ::testing::TestWithParam<IntroCase> {};

// The board reads "Ready?" ("Готов?" in Russian, "Ready?" for any other
// code), stays through the freeze and leaves upwards from 2.3 s; the runner
// reaches its flag within the 1.5 s freeze while the camera draws in from
// the widest view; the intro's pieces are gone by 4.5 s.
TEST_P(BattleIntro, ReadyBoardAndTheRaceToTheFlag) {
  zubly::test::RealBattleDef def;
  def.language = GetParam().language;
  def.intro = std::pair{1.0f, 5.6f};  // 4.6 m of race
  zubly::test::RealBattle battle(def);
  engine::Object* board = battle.named("readyboard");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(battle.named("readytext")->get<engine::TextLabel>()->text, GetParam().caption);
  EXPECT_FLOAT_EQ(battle.cameraObject().get<engine::Camera>()->viewSize, 4.7f);
  const engine::Vec3 boardAt = board->position();

  battle.frames(90);  // through 1.483 s
  auto& runner = *battle.named("starthero")->get<zubly::starthero>();
  EXPECT_TRUE(runner.check);  // at the flag
  EXPECT_NEAR(battle.named("starthero")->position().x, 1.0f, 0.3f);
  EXPECT_LT(battle.cameraObject().get<engine::Camera>()->viewSize, 4.0f);
  EXPECT_EQ(board->position(), boardAt);

  battle.frames(60);  // through 2.483 s: the board is on its way up
  EXPECT_GT(board->position().y, boardAt.y);
  engine::ObjectRef boardRef = board->ref();
  battle.seconds(2.1);  // 4.58 s
  EXPECT_FALSE(boardRef);
  EXPECT_EQ(battle.named("starthero"), nullptr);
  EXPECT_EQ(battle.named("finishflag"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleIntro,
                         ::testing::Values(IntroCase{"en", "Ready?"}, IntroCase{"ru", "Готов?"},
                                           IntroCase{"de", "Ready?"}));

}  // namespace
