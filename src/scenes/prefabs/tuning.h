#pragma once
// The physics layers of the battle maps, and the world set-up a battle map
// makes before its objects. The values the maps are built with (gravity,
// bodies, sizes, depths) are rows of the tuning list, which this header
// brings along.
#include <cstdint>

#include "state/tuning_list.h"

namespace engine {
class PhysicsWorld;
}

namespace zubly::tuning {

// Physics layers ------------------------------------------------------------
// Which layers meet is set by physicsLayers():
//   ground     platforms, water, crates, hazards, step blocks: meets fighters,
//              shots, and itself (crates rest on platforms)
//   fighters   the hero: ground, bots, the bots' shots, props, markers
//   bots       the bots: ground, the hero, each other, the hero's shots,
//              props, markers
//   heroShots  the hero's shots and fragments: ground and bots only, so the
//              hero is never hurt by its own shots
//   botShots   the bots' shots and fragments: ground and the hero only
//   props      stars: fighters only
//   triggers   pickups and the bots' jump points: fighters only
//   cameraArea the camera's area and the outlines of "nojump" pieces: only
//              each other, so they never count as ground for a probe
//   splash     water droplets, blood and coin bursts: nothing (they fall
//              through and fade)
//   targets    props that burst when shot (birds, the pig, the chest) and
//              the pig's turning flags: both sides' shots, fighters, bots and
//              each other (pig and flag)
//   intro      the battle intro's runner and its finish flag: only each other
//   sky        the sun and the fog: each other and the camera's area
//   blast      a barrel's fragments: ground, fighters and bots (both sides)
//   toys       the rubber duck's reach and the swim rings it collects: only
//              each other (the rings rest and roll on the ground's layer)
inline constexpr const char* kGroundLayer = "ground";
inline constexpr const char* kFighterLayer = "fighters";
inline constexpr const char* kBotLayer = "bots";
inline constexpr const char* kShotLayer = "heroShots";
inline constexpr const char* kBotShotLayer = "botShots";
inline constexpr const char* kPropLayer = "props";
inline constexpr const char* kTriggerLayer = "triggers";
inline constexpr const char* kCameraLayer = "cameraArea";
inline constexpr const char* kSplashLayer = "splash";
inline constexpr const char* kIntroLayer = "intro";
inline constexpr const char* kTargetLayer = "targets";
inline constexpr const char* kSkyLayer = "sky";
inline constexpr const char* kBlastLayer = "blast";
inline constexpr const char* kToyLayer = "toys";

struct LayerSet {
  int ground = 0, fighters = 0, shots = 0, triggers = 0;
  int bots = 0, botShots = 0, props = 0, cameraArea = 0, splash = 0, intro = 0;
  int heroShots = 0, markers = 0;  // the same layers as shots and triggers
  int targets = 0, sky = 0, blast = 0, toys = 0;
  uint32_t groundMask() const { return 1u << ground; }
};

// Names the layers in the world (the same indices on every call) and sets
// which of them meet.
LayerSet physicsLayers(engine::PhysicsWorld& world);
// Gravity and layers: what a battle map sets up before its objects.
void applyWorldTuning(engine::PhysicsWorld& world);

}  // namespace zubly::tuning
