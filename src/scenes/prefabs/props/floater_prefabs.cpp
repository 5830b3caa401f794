// The floating toys: light balls that fighters and shells shove about until
// they fall into the water and splash.
#include "arena/Jumper.h"
#include "arena/bigball.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/prop_tuning.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"

namespace zubly::props {

namespace {

// A ball on the ground's layer: it rests on platforms and water, and shots,
// fighters and crates push it.
engine::Object& ballBody(engine::Game& game, const char* name, engine::Vec2 at, float radius, float mass, float bounce) {
  engine::Object& o = placedProp(game, name, at, kPropDepth);
  looseBody(o, mass);
  o.add<engine::CircleCollider>(radius, solidOnGround(game, tuning::kGroundFriction, bounce));
  o.add<engine::AudioSource>();
  return o;
}

}  // namespace

engine::Object& makeDuck(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = ballBody(game, "duck", at, kDuckRadius, kDuckMass, kDuckBounce);
  o.add<engine::Sprite>("art/props/jumper.svg", engine::Vec2{kDuckSize, kDuckSize});
  auto& j = o.add<Jumper>();
  j.waterwool = waterwool(game);
  j.kolo = game.clips().get("kolo");
  j.kick = game.clips().get("kick");
  return o;
}

engine::Object& makeBall(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = ballBody(game, "bigball", at, kBallRadius, kBallMass, kBallBounce);
  o.add<engine::Sprite>("art/props/bigball.svg", engine::Vec2{kBallSize, kBallSize});
  auto& b = o.add<bigball>();
  b.waterwool = waterwool(game);
  b.splash = game.clips().get("splash");
  b.kick = game.clips().get("kick");
  return o;
}

}  // namespace zubly::props
