// The two birds: one that only sits, and one that takes off when a fighter
// comes near.
#include "arena/bird2.h"
#include "arena/birdfly.h"
#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/moving_trigger.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly::props {

namespace {

constexpr const char* kBirdArt = "art/props/bird.svg";
// The flying bird notices a fighter this far away (a region on the markers'
// layer, which only fighters meet, so shots there do not burst it).
constexpr float kNoticeRadius = 1.4f;

// A bird that shots burst: a small trigger on the targets' layer.
engine::Object& birdBody(engine::Game& game, const char* name, engine::Vec2 at) {
  engine::Object& o = placedProp(game, name, at, tuning::kPropDepth);
  addMovingTrigger(o, tuning::kBirdReach, tuning::physicsLayers(game.physics()).targets);
  return o;
}

}  // namespace

engine::Object& makeBird(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = birdBody(game, "bird", at);
  o.add<engine::Sprite>(kBirdArt, engine::Vec2{tuning::kBirdSize, tuning::kBirdSize});
  o.add<bird2>().blood = blood(game);
  return o;
}

engine::Object& makeFlyingBird(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = birdBody(game, "birdfly", at);
  engine::Object& notice = game.create("birdsense", &o);
  engine::ColliderDef sense;
  sense.trigger = true;
  sense.layer = tuning::physicsLayers(game.physics()).markers;
  notice.add<engine::CircleCollider>(kNoticeRadius, sense);
  animatedSprite(o, kBirdArt, {tuning::kBirdSize, tuning::kBirdSize}, anim::kFly, anim::kBurst,
                 {"art/props/bird_fly1.svg", "art/props/bird_fly2.svg"}, tuning::kWingBeat);
  o.add<birdfly>().blood = blood(game);
  return o;
}

}  // namespace zubly::props
