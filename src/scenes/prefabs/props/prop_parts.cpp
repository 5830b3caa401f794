/*
 * Shared steps for building props: placedProp makes the object, one of the body helpers decides
 * whether code or physics moves it, and the rest supply colliders and pictures. A prop that needs
 * a body gets it before its collider.
 */
#include "scenes/prefabs/props/prop_parts.h"

#include <utility>

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"

namespace zubly::props {

engine::Object& placedProp(engine::Game& game, const char* name, engine::Vec2 at, float depth, const char* tag) {
  engine::Object& o = game.create(name);
  if (tag) o.setTag(tag);
  o.setPosition({at.x, at.y, depth});
  return o;
}

void movedByCode(engine::Object& o) {
  engine::BodyDef body;
  body.type = engine::BodyType::Kinematic;
  body.gravityScale = 0;
  o.add<engine::Body>(body);
}

void looseBody(engine::Object& o, float mass) {
  engine::BodyDef body;
  body.mass = mass;
  // Lets the prop roll and tip over when it is pushed.
  body.fixedRotation = false;
  o.add<engine::Body>(body);
}

// Returns settings only; the caller picks the shape and adds the collider.
engine::ColliderDef solidOnGround(engine::Game& game, float friction, float restitution) {
  engine::ColliderDef d;
  d.layer = tuning::physicsLayers(game.physics()).ground;
  d.friction = friction;
  d.restitution = restitution;
  return d;
}

// Adds no body, so a prop that moves needs movedByCode first, as the pig does; the flag goes
// without.
void addTriggerBox(engine::Object& o, engine::Vec2 size, int layer) {
  engine::ColliderDef d;
  d.trigger = true;
  d.layer = layer;
  o.add<engine::BoxCollider>(size, d);
}

engine::Sprite& animatedSprite(engine::Object& o, const std::string& still, engine::Vec2 size, const char* parameter,
                               int value, std::vector<std::string> frames, float frameSeconds) {
  auto& sprite = o.add<engine::Sprite>(still, size);
  sprite.sequenceParameter = parameter;
  // These frames belong to one value of the parameter. The returned sprite lets a caller add
  // sequences for other values.
  sprite.sequences[value] = {std::move(frames), frameSeconds};
  o.add<engine::Animator>();
  return sprite;
}

}  // namespace zubly::props
