#pragma once
// How the battle maps' scenery, portals, markers and camera are built and
// drawn, in one place. Units: metres (world units); depths are z, ordered in
// front of the camera at z = -10, with the fighters at z = -1.
#include "platform/math.h"

namespace zubly::tuning {

// Depths ---------------------------------------------------------------------
inline constexpr float kPlatformDepth = 0.5f;  // platforms behind the fighters
inline constexpr float kWaterDepth = -2.0f;    // water in front: fighters sink behind it
inline constexpr float kPropDepth = -0.8f;     // stars, crates, hazards, jumpers: just behind the fighters
inline constexpr float kPortalDepth = 0.2f;    // behind the fighters and the pickups

// Scenery pictures -------------------------------------------------------------
// A platform's picture is taller than its collider (grass and an underside).
inline constexpr float kPlatformArtThickness = 1.6f;               // picture height / collider height
inline constexpr float kSmallTileWidth = 3.2f;                     // "small" platforms: tile width / collider height
inline constexpr float kWaterTileWidth = 4;                        // water: tile width / its height
inline constexpr float kTileOverlap = 1.02f;                       // each tile a hair wider, hiding the seams
inline constexpr float kStarArtScale = 2.4f;                       // star picture across / its radius
inline constexpr engine::Color kJumperTint{0.75f, 0.9f, 1.0f, 1};  // a jumper is a crate in pale blue

// Portals and their pickups ----------------------------------------------------
inline constexpr engine::Vec2 kPortalSize{1.3f, 1.3f};  // m, drawn
inline constexpr float kPickupSize = 0.55f;             // m across: picture and trigger

// The bot's marker shown after its death ---------------------------------------
inline constexpr engine::Vec3 kMarkerAt{0, 0.62f, -0.3f};  // local to the bot, above the head (m)
inline constexpr float kMarkerSize = 0.42f;                // m

// The battle camera ------------------------------------------------------------
inline constexpr float kStartViewSize = 3.5f;  // half the view height at the start, m
// Its trigger area covers the widest view: half-height 4.7 (the invincible
// zoom) on a 21:9 screen.
inline constexpr engine::Vec2 kCameraArea{2 * 4.7f * 21 / 9, 2 * 4.7f};  // m
// The backdrop sits far behind everything and covers the widest view.
inline constexpr engine::Vec2 kBackdropSize{24, 13.5f};  // m
inline constexpr float kBackdropDepth = 30;

}  // namespace zubly::tuning
