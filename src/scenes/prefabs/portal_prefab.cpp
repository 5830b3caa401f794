#include "scenes/prefabs/portal_prefab.h"

#include <string>

#include "arena/portal.h"
#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"

namespace zubly {

namespace {

constexpr float kPortalDepth = 0.2f;  // behind the fighters and the pickups
constexpr engine::Vec2 kPortalSize{1.3f, 1.3f};
constexpr float kPickupSize = 0.55f;  // m across

// A pickup: a trigger bubble that a fighter takes by touching it.
engine::ObjectTemplate pickup(int layer, const char* name, const char* gun) {
  return {name, [layer, gun](engine::Object& o) {
            engine::ColliderDef d;
            d.trigger = true;
            d.layer = layer;
            o.add<engine::CircleCollider>(kPickupSize / 2, d);
            o.add<engine::Sprite>(std::string("art/arena/pickup_") + gun + ".svg",
                                  engine::Vec2{kPickupSize, kPickupSize});
          }};
}

}  // namespace

engine::Object& makePortal(engine::Game& game, const char* name, engine::Vec2 at) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = game.create(name);
  o.setPosition({at.x, at.y, kPortalDepth});
  o.add<engine::Sprite>("art/arena/portal.svg", kPortalSize);
  auto& p = o.add<portal>();
  p.gun1 = pickup(layers.markers, "gun1portal", "gun1");
  p.gun3 = pickup(layers.markers, "gun3portal", "gun3");
  p.gun4 = pickup(layers.markers, "gun4portal", "gun4");
  p.gun5 = pickup(layers.markers, "gun5portal", "gun5");
  p.gun7 = pickup(layers.markers, "gun7portal", "gun7");
  return o;
}

}  // namespace zubly
