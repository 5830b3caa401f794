/*
 * Assembles two short scenes out of engine objects and leaves their motion to behaviours,
 * `tablecanvasshow` on the board and `starthero` on the runner. Each behaviour is handed
 * references to what it works with: the board's gets a target object, the runner's gets the flag
 * and the camera. The runner and the flag's pole share one physics layer. Removal is scheduled
 * while building, so a caller has nothing to clean up later.
 */
#include "scenes/prefabs/battle_intro.h"

#include "arena/battle_captions.h"
#include "arena/starthero.h"
#include "arena/tablecanvasshow.h"
#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/moving_trigger.h"
#include "scenes/prefabs/tuning.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/save_access.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

// Under the battle's controls, so the board never takes a press meant for them.
constexpr int kBoardLayer = 4;

// The flag's object stands at the runner's height, so the run stays level;
// its picture and pole rise from the ground beside it.
engine::Object& finishFlag(engine::Game& game, engine::Vec2 ground, float runnerHalfHeight, int layer) {
  engine::Object& flag = game.create("finishflag");
  flag.setTag(tags::kFlag);
  flag.setPosition({ground.x, ground.y + runnerHalfHeight, tuning::kIntroDepth});
  // Cancels the runner's half height added above: the picture's centre ends at ground.y +
  // kFlagSize.y / 2, so its lower edge rests on the ground.
  const float rise = tuning::kFlagSize.y / 2 - runnerHalfHeight;  // from the flag's object to the picture's centre
  engine::Object& art = game.create("finishflagart", &flag);
  // Shifted left by kFlagPoleX, so the point that far right of the picture's centre falls on the
  // flag object's x, where the trigger is centred.
  art.setLocalPosition({-tuning::kFlagPoleX, rise, 0});
  art.add<engine::Sprite>("art/arena/finish_flag.svg", tuning::kFlagSize);
  engine::ColliderDef pole;
  pole.trigger = true;
  pole.layer = layer;
  // The same correction as for the picture, with the pole's own height, so the trigger also starts
  // at ground level.
  pole.offset = {0, tuning::kFlagPole.y / 2 - runnerHalfHeight};
  flag.add<engine::BoxCollider>(tuning::kFlagPole, pole);
  return flag;
}

}  // namespace

engine::Object& buildReadyBoard(engine::Game& game) {
  using engine::Anchor;
  // An object without a picture; only its place matters, as the target handed to the board's
  // behaviour.
  engine::Object& target = ui::element(game, "readyboardgone", {tuning::kReadyBoardGone, {1, 1}, Anchor::Center});
  engine::Object& board = ui::image(game, "readyboard", "art/arena/ready_table.svg",
                                    {tuning::kReadyBoardAt, tuning::kReadyBoardSize, Anchor::Center, kBoardLayer});
  engine::Object& caption = ui::label(
      game, "readytext", captions::inLanguage(storedLanguage(game), captions::kReadyEn, captions::kReadyRu),
      tuning::kReadyFontSize, {tuning::kReadyFaceAt, tuning::kReadyFaceSize, Anchor::Center, kBoardLayer}, &board);
  auto& text = *caption.get<engine::TextLabel>();
  text.color = tuning::kReadyInk;
  text.outline = false;
  text.bold = true;
  board.add<tablecanvasshow>().who = target.ref();
  // Board and target get the same delay, so the behaviour's target is not removed ahead of the
  // board.
  game.destroy(board, tuning::kReadyBoardLife);
  game.destroy(target, tuning::kReadyBoardLife);
  return board;
}

engine::Object& buildRunToFlag(engine::Game& game, engine::Vec2 from, engine::Vec2 to, const engine::ObjectRef& camera) {
  const int layer = tuning::physicsLayers(game.physics()).intro;
  const float halfHeight = tuning::kRunnerSize.y / 2;
  engine::Object& flag = finishFlag(game, to, halfHeight, layer);

  engine::Object& runner = game.create("starthero");
  // Raised by the same half height as the flag, so when `from` and `to` are equally high both
  // objects share one y.
  runner.setPosition({from.x, from.y + halfHeight, tuning::kIntroDepth});
  // The art faces left: a run to the right turns it half round.
  if (to.x > from.x) runner.setRotation({0, 180, 0});
  auto& sprite = runner.add<engine::Sprite>("art/props/pig_walk1.svg", tuning::kRunnerSize);
  sprite.sequenceParameter = anim::kAnim;
  sprite.sequences[0] = {{"art/props/pig_walk1.svg", "art/props/pig_walk2.svg"}, tuning::kRunFrameSeconds};
  // A single frame: the legs stand still once the animation parameter is `kAtFlag`.
  sprite.sequences[starthero::kAtFlag] = {{"art/props/pig_walk1.svg"}};
  runner.add<engine::Animator>();
  addMovingTrigger(runner, tuning::kRunnerReach, layer);
  auto& run = runner.add<starthero>();
  run.Cam = camera;
  run.flag = flag.ref();
  game.destroy(runner, tuning::kRunLife);
  game.destroy(flag, tuning::kRunLife);
  return runner;
}

}  // namespace zubly
