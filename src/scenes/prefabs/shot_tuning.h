#pragma once
// How the shots that the guns throw are built and drawn, in one place. Their
// masses, radii and launch speeds are physics values (tuning.h); these are
// their sizes, bounce and pictures. Units: metres (world units).
#include "platform/math.h"
#include "scenes/prefabs/tuning.h"

namespace zubly::tuning {

// Straight shots: a thin trigger box and its picture, drawn facing left.
inline constexpr float kGun1ShotLength = 0.36f;              // m: the pistol's shot
inline constexpr float kGun5ShotLength = 0.6f;               // m: the blaster's heavier shot
inline constexpr float kShotArtHeight = kShotHeight * 1.6f;  // m: the glow is taller than the box

// Muzzle flashes, drawn facing left (gun 4 has one for each side).
inline constexpr engine::Vec2 kGun1FlashSize{0.3f, 0.2f};  // m
inline constexpr engine::Vec2 kGun4FlashSize{0.4f, 0.3f};  // m

// Shells and the fragments of their bursts.
inline constexpr float kShellBounce = 0.3f;                     // restitution of a shell
inline constexpr float kFragmentBounce = 0.4f;                  // restitution of a fragment
inline constexpr float kShellArtSize = kShellRadius * 2.6f;     // m across: the picture hides the ball
inline constexpr float kFragmentArtSize = kFragmentRadius * 3;  // m across

// The water splash's droplets.
inline constexpr engine::Vec2 kSplashArtSize{0.18f, 0.22f};  // m

}  // namespace zubly::tuning
