#include "arena/pig.h"
#include "platform/game.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly::props {

// The pig walks all the time (the walk is its only sequence). It is turned
// to face the marker it heads for first; the art faces left.
engine::Object& makePig(engine::Game& game, engine::Vec2 at, bool check) {
  engine::Object& o = placedProp(game, "pig", at, tuning::kPropDepth);
  movedByCode(o);
  addTriggerBox(o, tuning::kPigBody, tuning::physicsLayers(game.physics()).targets);
  animatedSprite(o, "art/props/pig_walk1.svg", tuning::kPigSize, anim::kAnim, 0,
                 {"art/props/pig_walk1.svg", "art/props/pig_walk2.svg"}, tuning::kPigStep);
  auto& p = o.add<pig>();
  p.blood = blood(game);
  p.check = check;
  o.setRotation({0, check ? 180.0f : 0.0f, 0});
  return o;
}

engine::Object& makeFlag(engine::Game& game, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& o = placedProp(game, "flag", at, tuning::kPropDepth, tags::kFlag);
  addTriggerBox(o, size, tuning::physicsLayers(game.physics()).targets);
  return o;
}

engine::Object& makeMarker(engine::Game& game, engine::Vec2 at) {
  return placedProp(game, "marker", at, tuning::kPropDepth);
}

}  // namespace zubly::props
