/*
 * Adds the kinematic body first and the trigger circle after it, so the circle has a body on its
 * own object to belong to.
 */
#include "scenes/prefabs/moving_trigger.h"

#include "platform/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace zubly {

void addMovingTrigger(engine::Object& o, float radius, int layer) {
  engine::BodyDef body;
  body.type = engine::BodyType::Kinematic;
  body.gravityScale = 0;
  o.add<engine::Body>(body);
  engine::ColliderDef d;
  d.trigger = true;
  d.layer = layer;
  o.add<engine::CircleCollider>(radius, d);
}

}  // namespace zubly
