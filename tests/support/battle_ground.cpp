/*
 * Sets the world's tuning and layers, then lays one static box as the ground.
 */
#include "support/battle_ground.h"

#include "platform/physics/collider.h"

namespace zubly::test {

zubly::tuning::LayerSet buildBattleGround(engine::Game& game) {
  zubly::tuning::applyWorldTuning(game.physics());
  const zubly::tuning::LayerSet layers = zubly::tuning::physicsLayers(game.physics());
  engine::Object& ground = game.create("ground");
  // The box is 1 m high and centred at y = -0.5, so its top is at 0.
  ground.setPosition({0, -0.5f, 0});
  engine::ColliderDef def;
  def.layer = layers.ground;
  def.friction = zubly::tuning::kGroundFriction;
  ground.add<engine::BoxCollider>(engine::Vec2{400, 1}, def);
  return layers;
}

}  // namespace zubly::test
