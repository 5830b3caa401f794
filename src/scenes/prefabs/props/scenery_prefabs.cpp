// Scenery that moves by itself: falling leaves, the windmill, the wheel.
#include "arena/listok.h"
#include "arena/melnica.h"
#include "arena/wheell.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly::props {

engine::Object& makeLeaf(engine::Game& game, engine::Vec2 at, engine::Vec2 size, const std::string& art) {
  engine::Object& o = placedProp(game, "leaf", at, tuning::kLeafDepth);
  o.add<engine::Sprite>(art.empty() ? "art/props/leaf.svg" : art,
                        size.x > 0 ? size : engine::Vec2{tuning::kLeafSize, tuning::kLeafSize});
  o.add<listok>();
  return o;
}

// The tower stands apart from the rotor, so it does not turn with it.
engine::Object& makeWindmill(engine::Game& game, engine::Vec2 hub) {
  engine::Object& tower = placedProp(game, "windmill", {hub.x, hub.y - tuning::kHubAboveTower}, tuning::kWindmillDepth);
  tower.add<engine::Sprite>("art/props/windmill_tower.svg", tuning::kTowerSize);
  engine::Object& rotor = placedProp(game, "rotor", hub, tuning::kRotorDepth);
  rotor.add<engine::Sprite>("art/props/windmill_rotor.svg", engine::Vec2{tuning::kRotorSize, tuning::kRotorSize});
  rotor.add<melnica>();
  return rotor;
}

// Tagged "enemy": whoever it falls or rolls onto is hurt and knocked up.
engine::Object& makeWheel(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = placedProp(game, "wheel", at, tuning::kPropDepth, tags::kEnemy);
  looseBody(o, tuning::kWheelMass);
  o.add<engine::CircleCollider>(tuning::kWheelRadius, solidOnGround(game, tuning::kWheelFriction));
  o.add<engine::Sprite>("art/props/wheel.svg", engine::Vec2{tuning::kWheelSize, tuning::kWheelSize});
  o.add<wheell>();
  return o;
}

}  // namespace zubly::props
