#include "scenes/prefabs/camera_prefab.h"

#include "arena/camera.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {
constexpr float kStartViewSize = 3.5f;  // half the view height, world units
// The widest view: half-height 4.7 (invincible zoom) on a 21:9 screen.
constexpr engine::Vec2 kTriggerArea{2 * 4.7f * 21 / 9, 2 * 4.7f};
// The backdrop sits far behind everything and covers the widest view.
constexpr engine::Vec2 kBackdropSize{24, 13.5f};
constexpr float kBackdropDepth = 30;
}  // namespace

CameraParts buildBattleCamera(engine::Game& game, const char* backdropArt) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = game.create("camera");
  o.setTag(tags::kMainCamera);
  o.add<engine::Camera>(kStartViewSize);
  engine::BodyDef body;
  body.type = engine::BodyType::Kinematic;
  o.add<engine::Body>(body);
  engine::ColliderDef area;
  area.trigger = true;
  area.layer = layers.cameraArea;
  o.add<engine::BoxCollider>(kTriggerArea, area);
  o.add<engine::AudioSource>();
  auto& cam = o.add<camera>();
  cam.winer = game.clips().get("winer");
  cam.lose = game.clips().get("lose");

  engine::Object& backdrop = game.create("backdrop", &o);
  backdrop.setLocalPosition({0, 0, kBackdropDepth});
  backdrop.add<engine::Sprite>(backdropArt, kBackdropSize);
  return {&o, &cam};
}

}  // namespace zubly
