/*
 * Prepares templates for burst pieces. One recipe serves all three named kinds, which differ in
 * name, picture, size and lifetime but share mass, collider radius and layer.
 */
#include "scenes/prefabs/props/burst_templates.h"

#include <string>

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "weapons/afterfireballnotsound.h"

namespace zubly::props {

engine::ObjectTemplate burstPiece(engine::Game& game, const char* name, const char* art, engine::Vec2 size, double life) {
  const int layer = tuning::physicsLayers(game.physics()).splash;
  // Captures by value, with the art path copied into a string, because the function runs after
  // burstPiece has returned and its arguments may be gone.
  return {name, [layer, art = std::string(art), size, life](engine::Object& o) {
            engine::BodyDef body;
            body.mass = tuning::kFragmentMass;
            o.add<engine::Body>(body);
            engine::ColliderDef d;
            d.layer = layer;
            o.add<engine::CircleCollider>(tuning::kFragmentRadius, d);
            o.add<engine::Sprite>(art, size);
            o.add<afterfireballnotsound>();  // the throw
            // Removal is scheduled while the copy is being built, so whoever makes one has nothing
            // to clean up.
            o.game().destroy(o, life);
          }};
}

engine::ObjectTemplate blood(engine::Game& game) {
  return burstPiece(game, "blood", "art/props/blood.svg", {tuning::kBloodSize, tuning::kBloodSize}, tuning::kBloodLife);
}

engine::ObjectTemplate jumpcoin(engine::Game& game) {
  return burstPiece(game, "jumpcoin", "art/props/jumpcoin.svg", {tuning::kCoinSize, tuning::kCoinSize},
                    tuning::kCoinLife);
}

engine::ObjectTemplate waterwool(engine::Game& game) {
  return burstPiece(game, "waterwool", "art/props/waterwool.svg", {tuning::kWaterwoolSize, tuning::kWaterwoolSize},
                    tuning::kWaterwoolLife);
}

}  // namespace zubly::props
