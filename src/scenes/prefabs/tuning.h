#pragma once
// Physics values of the battle maps, in one place. Units: metres (world
// units), kilograms, seconds. The physics step is 0.02 s (50 Hz).
//
// The hero's jump is a fixed impulse of 38 N·s along up, so its take-off
// speed is 38 / mass. With 3.8 kg that is 10 m/s, and under the hero's
// gravity of 50 m/s² (the world's 20 at a scale of 2.5) the feet rise
// (measured in the hero's tests) 0.90 m on a tap (one physics step), one
// and a half times the hero's height, and land 0.38 s later; holding the
// button re-jumps five more steps at full speed and reaches 1.80 m, three
// heights, landing after 0.56 s. A quick, snappy jump: the hero goes where
// the thumb says and is never long in the air. The run speed is set
// directly (3.2 m/s); the hero's collider has no friction, so the speed is
// exact on the ground and the hero does not cling to walls.
#include <cstdint>

#include "platform/math.h"

namespace engine {
class PhysicsWorld;
}

namespace zubly::tuning {

inline constexpr engine::Vec2 kGravity{0.0f, -20.0f};  // m/s²

// The hero ----------------------------------------------------------------
inline constexpr float kHeroMass = 3.8f;          // kg: 38 N·s gives 10 m/s
inline constexpr float kHeroGravityScale = 2.5f;  // of the world's gravity: 50 m/s²
// Collision outline: a box with its lower corners cut off, so the feet slide
// over the seams between platform pieces instead of catching on them.
inline constexpr float kHeroWidth = 0.44f;      // m
inline constexpr float kHeroHeight = 0.60f;     // m, centred on the object
inline constexpr float kHeroCornerCut = 0.06f;  // m, at the two lower corners
inline constexpr float kHeroFriction = 0.0f;
// The ground probe's marker sits at the soles (the probe is 0.1 m around it).
inline constexpr float kHeroFeetY = -kHeroHeight / 2;  // m below the centre
// Drawn size of the hero (the art is 1 : 1.15).
inline constexpr engine::Vec2 kHeroSpriteSize{0.56f, 0.64f};  // m

// The bots ------------------------------------------------------------------
// A bot jumps with one impulse of 55 N·s along up (no re-jumps) and hops
// towards a hero above with 48 N·s. 5.5 kg gives the jump the hero's
// take-off speed, 10 m/s: the feet rise 2.40 m (measured in the bots'
// tests), the hero's one-step jump, so a bot lands on platforms 2 m up; the
// hop (8.7 m/s) rises 1.8 m. Hits and stars knock a bot up less than the
// hero for the same reason. The bots share the hero's outline and its
// frictionless sides; their run speed (3.2 m/s) is set directly.
inline constexpr float kBotMass = 5.5f;          // kg
inline constexpr float kBotGravityScale = 1.0f;  // of the world's gravity
inline constexpr float kBotWidth = kHeroWidth;
inline constexpr float kBotHeight = kHeroHeight;
inline constexpr float kBotCornerCut = kHeroCornerCut;
inline constexpr float kBotFriction = 0.0f;
inline constexpr float kBotFeetY = -kBotHeight / 2;              // m below the centre
inline constexpr engine::Vec2 kBotSpriteSize = kHeroSpriteSize;  // m

// The ground ----------------------------------------------------------------
inline constexpr float kGroundFriction = 0.4f;  // platforms, hazards, jumpers
inline constexpr float kWaterFriction = 0.0f;
inline constexpr float kCrateFriction = 0.6f;  // crates: they slide a little when shoved

// Shots, props and pieces ---------------------------------------------------
inline constexpr float kShotMass = 0.1f;      // kg: straight shots (no gravity)
inline constexpr float kShotHeight = 0.09f;   // m
inline constexpr float kShellMass = 0.4f;     // kg
inline constexpr float kShellRadius = 0.09f;  // m
// The shells' launch speed (a share of their nominal 27 u/s) with the gravity above
// throws them about 6 m before the 1.1 s burst: a mid-range lob.
inline constexpr float kGun3ShellSpeed = 27.0f * 0.25f;  // m/s
inline constexpr float kGun4ShellSpeed = 27.0f * 0.3f;   // m/s
inline constexpr float kFragmentMass = 1.6f;             // kg: an impulse of 12–22 N·s throws it 2–6 m up
inline constexpr float kFragmentRadius = 0.07f;          // m
inline constexpr double kFragmentLife = 0.9;             // s, then it is removed
inline constexpr double kSplashLife = 1.2;               // s
inline constexpr float kBladeRadius = 0.28f;             // m: the blade's reach
inline constexpr float kStarRadius = 0.22f;              // m
inline constexpr float kBoxMass = 6.0f;                  // kg: fighters can shove crates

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
