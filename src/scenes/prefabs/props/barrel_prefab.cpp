#include "arena/bochka.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/prop_tuning.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"

namespace zubly::props {

// A heavy barrel standing on the ground. Tagged "box", so a bot running into
// it may jump; its blast throws fragments tagged "enemy" that hurt fighters of
// both sides.
engine::Object& makeBarrel(engine::Game& game, engine::Vec2 at) {
  const tuning::LayerSet layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placedProp(game, "barrel", at, kPropDepth, tags::kBox);
  looseBody(o, kBarrelMass);
  o.add<engine::BoxCollider>(kBarrelSize, solidOnGround(game, kBarrelFriction));
  animatedSprite(o, "art/props/barrel.svg", kBarrelSize, anim::kBam, anim::kBurst, {"art/props/barrel_bam.svg"}, 0);
  o.add<bochka>().afterFireBall = blastFragment(game, layers.blast, tags::kEnemy, true);
  return o;
}

}  // namespace zubly::props
