/*
 * Looks up the index of each named physics layer, writes the table of which layers meet, and sets
 * the world's gravity. The table is cleared and rebuilt on every call, so repeated calls give the
 * same result.
 */
#include "scenes/prefabs/tuning.h"

#include "platform/physics/physics_world.h"

namespace zubly::tuning {

LayerSet physicsLayers(engine::PhysicsWorld& world) {
  engine::PhysicsLayers& layers = world.layers();
  LayerSet set;
  set.ground = layers.layer(kGroundLayer);
  set.fighters = layers.layer(kFighterLayer);
  // Two names for one index; the list below therefore holds just heroShots and markers.
  set.shots = set.heroShots = layers.layer(kShotLayer);
  set.triggers = set.markers = layers.layer(kTriggerLayer);
  set.bots = layers.layer(kBotLayer);
  set.botShots = layers.layer(kBotShotLayer);
  set.props = layers.layer(kPropLayer);
  set.cameraArea = layers.layer(kCameraLayer);
  set.splash = layers.layer(kSplashLayer);
  set.intro = layers.layer(kIntroLayer);
  set.targets = layers.layer(kTargetLayer);
  set.sky = layers.layer(kSkyLayer);
  set.blast = layers.layer(kBlastLayer);
  set.toys = layers.layer(kToyLayer);
  const int all[] = {set.ground,     set.fighters, set.bots,  set.heroShots, set.botShots, set.props, set.markers,
                     set.cameraArea, set.splash,   set.intro, set.targets,   set.sky,      set.blast, set.toys};
  // `meet` can only switch pairs on, so all pairs start switched off. Splash appears in no list
  // below and thus meets none of these layers.
  for (int a : all)
    for (int b : all) layers.setCollides(a, b, false);
  auto meet = [&](int a, std::initializer_list<int> others) {
    for (int b : others) layers.setCollides(a, b, true);
  };
  // Each pair is written once, under one of its two layers: fighters meeting ground stands here
  // and is not repeated below.
  meet(set.ground, {set.ground, set.fighters, set.bots, set.heroShots, set.botShots});
  meet(set.fighters, {set.bots, set.botShots, set.props, set.markers});
  meet(set.bots, {set.bots, set.heroShots, set.props, set.markers});
  meet(set.cameraArea, {set.cameraArea});
  meet(set.intro, {set.intro});
  meet(set.targets, {set.heroShots, set.botShots, set.fighters, set.bots, set.targets});
  meet(set.sky, {set.sky, set.cameraArea});
  meet(set.blast, {set.ground, set.fighters, set.bots});
  meet(set.toys, {set.toys});
  return set;
}

void applyWorldTuning(engine::PhysicsWorld& world) {
  world.setGravity(kGravity);
  // Called for its effect on the world; the returned indices are not needed here.
  physicsLayers(world);
}

}  // namespace zubly::tuning
