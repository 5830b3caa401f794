/*
 * Builds the chest from the shared prop parts and gives its behaviour the coin template to burst
 * into.
 */
#include "arena/sunduck.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"

namespace zubly::props {

engine::Object& makeChest(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = placedProp(game, "chest", at, tuning::kPropDepth);
  movedByCode(o);
  // The trigger box has the picture's full size, so changing kChestSize alters both together.
  addTriggerBox(o, tuning::kChestSize, tuning::physicsLayers(game.physics()).targets);
  o.add<engine::Sprite>("art/props/chest.svg", tuning::kChestSize);
  o.add<sunduck>().jumpcoin = jumpcoin(game);
  return o;
}

}  // namespace zubly::props
