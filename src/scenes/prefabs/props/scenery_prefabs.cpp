// Scenery that moves by itself: falling leaves, the windmill, the wheel.
#include "arena/listok.h"
#include "arena/melnica.h"
#include "arena/wheell.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/prop_tuning.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"

namespace zubly::props {

engine::Object& makeLeaf(engine::Game& game, engine::Vec2 at, engine::Vec2 size, const std::string& art) {
  engine::Object& o = placedProp(game, "leaf", at, kLeafDepth);
  o.add<engine::Sprite>(art.empty() ? "art/props/leaf.svg" : art, size.x > 0 ? size : engine::Vec2{kLeafSize, kLeafSize});
  o.add<listok>();
  return o;
}

// The tower stands apart from the rotor, so it does not turn with it.
engine::Object& makeWindmill(engine::Game& game, engine::Vec2 hub) {
  engine::Object& tower = placedProp(game, "windmill", {hub.x, hub.y - kHubAboveTower}, kWindmillDepth);
  tower.add<engine::Sprite>("art/props/windmill_tower.svg", kTowerSize);
  engine::Object& rotor = placedProp(game, "rotor", hub, kRotorDepth);
  rotor.add<engine::Sprite>("art/props/windmill_rotor.svg", engine::Vec2{kRotorSize, kRotorSize});
  rotor.add<melnica>();
  return rotor;
}

// Tagged "enemy": whoever it falls or rolls onto is hurt and knocked up.
engine::Object& makeWheel(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = placedProp(game, "wheel", at, kPropDepth, tags::kEnemy);
  looseBody(o, kWheelMass);
  o.add<engine::CircleCollider>(kWheelRadius, solidOnGround(game, kWheelFriction));
  o.add<engine::Sprite>("art/props/wheel.svg", engine::Vec2{kWheelSize, kWheelSize});
  o.add<wheell>();
  return o;
}

}  // namespace zubly::props
