#pragma once
// The values the scenes give the props of the battle maps, in one place:
// drawn sizes and colliders (world units, m), masses (kg), depths (z; the
// camera looks from z = -10, so a smaller z is drawn in front; fighters stand
// at -1) and the lifetimes of the burst copies (s).
#include "platform/math.h"
#include "scenes/prefabs/arena_tuning.h"

namespace zubly::props {

using tuning::kPropDepth;

// Depths ------------------------------------------------------------------
// Props on the platforms stand at the arena's prop depth (arena_tuning.h).
inline constexpr float kLeafDepth = -1.5f;     // falling leaves and snow, in front of the fighters
inline constexpr float kFogDepth = -2.6f;      // fog drifts in front of everything, water too
inline constexpr float kWindmillDepth = 6.0f;  // the tower, behind the platforms
inline constexpr float kRotorDepth = 5.9f;     // the rotor, in front of its tower
inline constexpr float kSunDepth = 19.0f;      // in front of the backdrop only (z = 20)
inline constexpr float kRaysBehindSun = 0.1f;  // each ray layer this much further back

// Birds and the pig ---------------------------------------------------------
inline constexpr float kBirdSize = 0.4f;
inline constexpr float kBirdReach = 0.2f;                 // trigger radius
inline constexpr float kWingBeat = 0.12f;                 // s per frame of the flying animation
inline constexpr engine::Vec2 kPigSize{0.8f, 0.6f};       // the art faces left
inline constexpr engine::Vec2 kPigBody{0.7f, 0.5f};       // trigger box
inline constexpr float kPigStep = 0.18f;                  // s per frame of the walk
inline constexpr engine::Vec2 kTurnFlagSize{0.3f, 0.8f};  // the pig's turning flag, when the map gives a point

// The chest and the barrel ------------------------------------------------
inline constexpr engine::Vec2 kChestSize{0.64f, 0.48f};
inline constexpr engine::Vec2 kBarrelSize{0.45f, 0.6f};
// 155 N·s throws the barrel up at 10 m/s, a fighter's jump.
inline constexpr float kBarrelMass = 15.5f;
inline constexpr float kBarrelFriction = 0.6f;

// Floating toys -------------------------------------------------------------
inline constexpr float kDuckSize = 0.45f;
inline constexpr float kDuckRadius = 0.2f;
inline constexpr float kDuckMass = 0.4f;    // light: fighters shove it along
inline constexpr float kDuckBounce = 0.3f;  // restitution
// The duck's reach, a trigger around it: a swim ring rolling into it is
// collected before the two bump.
inline constexpr float kDuckReach = 0.3f;
// The swim ring the duck collects (tagged "active"): a light hoop that rolls
// when a fighter, a crate or a shot pushes it, and floats on water.
inline constexpr float kRingSize = 0.42f;
inline constexpr float kRingRadius = 0.19f;
inline constexpr float kRingMass = 0.2f;
inline constexpr float kRingBounce = 0.4f;  // restitution
inline constexpr float kBallSize = 1.0f;
inline constexpr float kBallRadius = 0.48f;
inline constexpr float kBallMass = 0.8f;
inline constexpr float kBallBounce = 0.6f;  // restitution

// Scenery ---------------------------------------------------------------------
inline constexpr float kSunSize = 2.0f;   // disc and both ray layers (one view box)
inline constexpr float kSunReach = 0.6f;  // trigger radius: the disc
inline constexpr engine::Vec2 kFogSize{16, 4};
inline constexpr float kLeafSize = 0.25f;  // unless the map gives a size
inline constexpr engine::Vec2 kTowerSize{2.56f, 4.0f};
inline constexpr float kHubAboveTower = 1.08f;  // the rotor's hub above the tower's centre
inline constexpr float kRotorSize = 5.12f;      // the hub at the centre
inline constexpr float kWheelSize = 0.8f;
inline constexpr float kWheelRadius = 0.38f;
inline constexpr float kWheelMass = 4.0f;
inline constexpr float kWheelFriction = 0.8f;  // grips and rolls

// Burst copies ----------------------------------------------------------------
inline constexpr float kBloodSize = 0.15f;
inline constexpr float kCoinSize = 0.25f;
inline constexpr float kWaterwoolSize = 0.15f;
inline constexpr double kBloodLife = 0.9;
inline constexpr double kCoinLife = 1.2;
inline constexpr double kWaterwoolLife = 1.2;

}  // namespace zubly::props
