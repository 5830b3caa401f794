/*
 * Assembles a portal object and fills its component's gun slots with pickup templates. Each
 * template holds a function that turns a bare object into one gun's pickup, so no pickup is built
 * here.
 */
#include "scenes/prefabs/portal_prefab.h"

#include <string>

#include "arena/portal.h"
#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"
#include "state/loadout.h"
#include "state/tuning_list.h"

namespace zubly {

namespace {

// A pickup: a trigger bubble that a fighter takes by touching it.
engine::ObjectTemplate pickup(int layer, const loadout::Gun& gun) {
  // Only the pointer is captured, not the text, so the art path must outlive the template.
  const char* art = gun.pickupArt;
  return {std::string(loadout::pickupTemplateName(gun)), [layer, art](engine::Object& o) {
            engine::ColliderDef d;
            d.trigger = true;
            d.layer = layer;
            o.add<engine::CircleCollider>(tuning::kPickupSize / 2, d);
            o.add<engine::Sprite>(art, engine::Vec2{tuning::kPickupSize, tuning::kPickupSize});
          }};
}

}  // namespace

engine::Object& makePortal(engine::Game& game, const char* name, engine::Vec2 at) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = game.create(name);
  o.setPosition({at.x, at.y, tuning::kPortalDepth});
  o.add<engine::Sprite>("art/arena/portal.svg", tuning::kPortalSize);
  auto& p = o.add<portal>();
  // Slot i takes gun i, so both lists share one order and kGuns needs at least as many entries as
  // the portal has slots.
  for (size_t i = 0; i < p.guns.size(); ++i) p.guns[i] = pickup(layers.markers, loadout::kGuns[i]);
  return o;
}

}  // namespace zubly
