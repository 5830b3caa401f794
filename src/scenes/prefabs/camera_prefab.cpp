#include "scenes/prefabs/camera_prefab.h"

#include "arena/camera.h"
#include "fighters/hero.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly {

CameraParts buildBattleCamera(engine::Game& game, const char* backdropArt) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = game.create("camera");
  o.setTag(tags::kMainCamera);
  // Pictures are rasterised for the closest view, the hero's as it dies,
  // and scaled down while the camera is wider.
  o.add<engine::Camera>(tuning::kStartViewSize).rasterViewSize = hero::kZoomDead;
  engine::BodyDef body;
  body.type = engine::BodyType::Kinematic;
  o.add<engine::Body>(body);
  engine::ColliderDef area;
  area.trigger = true;
  area.layer = layers.cameraArea;
  o.add<engine::BoxCollider>(tuning::kCameraArea, area);
  o.add<engine::AudioSource>();
  auto& cam = o.add<camera>();
  cam.winer = game.clips().get("winer");
  cam.lose = game.clips().get("lose");

  engine::Object& backdrop = game.create("backdrop", &o);
  backdrop.setLocalPosition({0, 0, tuning::kBackdropDepth});
  backdrop.add<engine::Sprite>(backdropArt, tuning::kBackdropSize);
  return {&o, &cam};
}

}  // namespace zubly
