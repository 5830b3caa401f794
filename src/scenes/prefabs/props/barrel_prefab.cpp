#include "arena/bochka.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly::props {

// A heavy barrel standing on the ground. Tagged "box", so a bot running into
// it may jump; its blast throws fragments tagged "enemy" that hurt fighters of
// both sides.
engine::Object& makeBarrel(engine::Game& game, engine::Vec2 at) {
  const tuning::LayerSet layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placedProp(game, "barrel", at, tuning::kPropDepth, tags::kBox);
  looseBody(o, tuning::kBarrelMass);
  o.add<engine::BoxCollider>(tuning::kBarrelSize, solidOnGround(game, tuning::kBarrelFriction));
  animatedSprite(o, "art/props/barrel.svg", tuning::kBarrelSize, anim::kBam, anim::kBurst, {"art/props/barrel_bam.svg"},
                 0);
  o.add<bochka>().afterFireBall = blastFragment(game, layers.blast, tags::kEnemy, true);
  return o;
}

}  // namespace zubly::props
