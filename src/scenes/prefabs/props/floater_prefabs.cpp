// The floating toys: light balls that fighters and shells shove about until
// they fall into the water and splash, and the swim rings the duck collects.
#include "arena/Jumper.h"
#include "arena/bigball.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly::props {

namespace {

// A ball on the ground's layer: it rests on platforms and water, and shots,
// fighters and crates push it.
engine::Object& ballBody(engine::Game& game, const char* name, const char* tag, engine::Vec2 at, float radius,
                         float mass, float bounce) {
  engine::Object& o = placedProp(game, name, at, tuning::kPropDepth, tag);
  looseBody(o, mass);
  o.add<engine::CircleCollider>(radius, solidOnGround(game, tuning::kGroundFriction, bounce));
  return o;
}

// A collider on the toys' layer, where the duck's reach and the rings meet
// and nothing else does.
engine::ColliderDef onToyLayer(engine::Game& game, bool trigger) {
  engine::ColliderDef d;
  d.trigger = trigger;
  d.layer = tuning::physicsLayers(game.physics()).toys;
  return d;
}

}  // namespace

engine::Object& makeDuck(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = ballBody(game, "duck", nullptr, at, tuning::kDuckRadius, tuning::kDuckMass, tuning::kDuckBounce);
  o.add<engine::CircleCollider>(tuning::kDuckReach, onToyLayer(game, true));
  o.add<engine::AudioSource>();
  o.add<engine::Sprite>("art/props/jumper.svg", engine::Vec2{tuning::kDuckSize, tuning::kDuckSize});
  auto& j = o.add<Jumper>();
  j.waterwool = waterwool(game);
  j.kolo = game.clips().get("kolo");
  j.kick = game.clips().get("kick");
  return o;
}

engine::Object& makeBall(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = ballBody(game, "bigball", nullptr, at, tuning::kBallRadius, tuning::kBallMass, tuning::kBallBounce);
  o.add<engine::AudioSource>();
  o.add<engine::Sprite>("art/props/bigball.svg", engine::Vec2{tuning::kBallSize, tuning::kBallSize});
  auto& b = o.add<bigball>();
  b.waterwool = waterwool(game);
  b.splash = game.clips().get("splash");
  b.kick = game.clips().get("kick");
  return o;
}

engine::Object& makeRing(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = ballBody(game, "ring", tags::kActive, at, tuning::kRingRadius, tuning::kRingMass,
                               tuning::kRingBounce);
  // What enters the duck's reach: the same circle on the toys' layer.
  o.add<engine::CircleCollider>(tuning::kRingRadius, onToyLayer(game, false));
  o.add<engine::Sprite>("art/props/ring.svg", engine::Vec2{tuning::kRingSize, tuning::kRingSize});
  return o;
}

}  // namespace zubly::props
