/*
 * Builds the battle camera and works out how wide it must see. The longest straight bot shot gives
 * a reach, the reach gives a view scale, and that one scale sizes the view, the trigger area and
 * the backdrop together. A change to a bot gun's shot can therefore change all three.
 */
#include "scenes/prefabs/camera_prefab.h"

#include <algorithm>
#include <cmath>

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
#include "weapons/straight_shot.h"

namespace zubly {

float botShotReach() {
  float reach = 0;
  // The muzzle's distance counts whichever side it is on: a shot starting at x = -0.5 and living 2
  // s reaches 0.5 + 2 * kSpeed.
  for (const loadout::Gun& g : loadout::kGuns)
    if (const loadout::BotShot& shot = g.botShot;
        shot.turn >= 0 && shot.projectileLife > 0)  // a straight shot, removed after its flight
      reach = std::max(reach,
                       std::abs(shot.projectileAt.x) + StraightShot::kSpeed * static_cast<float>(shot.projectileLife));
  return reach;
}

// kZoomNormal * kNarrowestAspect is half the view's width before scaling; multiplied by the result
// it equals the reach.
float battleViewScale() { return botShotReach() / (hero::kZoomNormal * tuning::kNarrowestAspect); }

CameraParts buildBattleCamera(engine::Game& game, const char* backdropArt) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = game.create("camera");
  o.setTag(tags::kMainCamera);
  // Pictures are rasterised for the closest view, the hero's as it dies,
  // and scaled down while the camera is wider.
  auto& view = o.add<engine::Camera>(tuning::kStartViewSize);
  view.rasterViewSize = hero::kZoomDead;
  // Set before the area and the backdrop below, which read it back for their sizes.
  view.viewScale = battleViewScale();
  engine::BodyDef body;
  body.type = engine::BodyType::Kinematic;
  o.add<engine::Body>(body);
  engine::ColliderDef area;
  area.trigger = true;
  area.layer = layers.cameraArea;
  o.add<engine::BoxCollider>(tuning::kCameraArea * view.viewScale, area);
  o.add<engine::AudioSource>();
  auto& cam = o.add<camera>();
  cam.winer = game.clips().get("winer");
  cam.lose = game.clips().get("lose");

  engine::Object& backdrop = game.create("backdrop", &o);
  backdrop.setLocalPosition({0, 0, tuning::kBackdropDepth});
  backdrop.add<engine::Sprite>(backdropArt, tuning::kBackdropSize * view.viewScale);
  return {&o, &cam};
}

}  // namespace zubly
