// The sky's scenery: the sun, which follows the camera, and drifting fog.
#include "arena/sun.h"
#include "arena/tuman.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/moving_trigger.h"
#include "scenes/prefabs/props/prop_parts.h"
#include "scenes/prefabs/props/props.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"

namespace zubly::props {

namespace {
constexpr float kFogCore = 0.75f;  // share of the drawn fog that hides the sun's rays
}

// The two ray layers are children of the disc, drawn behind it.
engine::Object& makeSun(engine::Game& game, engine::Vec2 at, engine::ObjectRef camera) {
  engine::Object& o = placedProp(game, "sun", at, tuning::kSunDepth);
  addMovingTrigger(o, tuning::kSunReach, tuning::physicsLayers(game.physics()).sky);
  o.add<engine::Sprite>("art/props/sun.svg", engine::Vec2{tuning::kSunSize, tuning::kSunSize});
  auto& s = o.add<sun>();
  s.Cam = camera;
  int n = 0;
  for (const char* art : {"art/props/sun_rays1.svg", "art/props/sun_rays2.svg"}) {
    engine::Object& rays = game.create(n ? "sun3" : "sun2", &o);
    rays.setLocalPosition({0, 0, tuning::kRaysBehindSun * static_cast<float>(++n)});
    rays.add<engine::Sprite>(art, engine::Vec2{tuning::kSunSize, tuning::kSunSize});
    (n == 1 ? s.sun2 : s.sun3) = rays.ref();
  }
  return o;
}

engine::Object& makeFog(engine::Game& game, engine::Vec2 at) {
  engine::Object& o = placedProp(game, "fog", at, tuning::kFogDepth);
  movedByCode(o);
  addTriggerBox(o, tuning::kFogSize * kFogCore, tuning::physicsLayers(game.physics()).sky);
  o.add<engine::Sprite>("art/props/fog.svg", tuning::kFogSize);
  o.add<tuman>();
  return o;
}

}  // namespace zubly::props
