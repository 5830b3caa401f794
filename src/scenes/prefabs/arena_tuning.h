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
inline constexpr float kStarArtScale = 2.4f;                       // star picture across / its radius
inline constexpr engine::Color kJumperTint{0.75f, 0.9f, 1.0f, 1};  // a jumper is a crate in pale blue

// Portals and their pickups ----------------------------------------------------
inline constexpr engine::Vec2 kPortalSize{1.3f, 1.3f};  // m, drawn
inline constexpr float kPickupSize = 0.55f;             // m across: picture and trigger

// The hero's marker: an arrow over the head that no bot has, so the player
// tells the hero apart whatever hat a bot draws -------------------------------
inline constexpr engine::Vec3 kHeroMarkerAt{0, 0.8f, -0.3f};  // local to the hero, above the tallest hat (m)
inline constexpr engine::Vec2 kHeroMarkerSize{0.32f, 0.28f};  // m (the art is 8 : 7)

// The bot's marker shown after its death ---------------------------------------
inline constexpr engine::Vec3 kMarkerAt{0, 0.62f, -0.3f};  // local to the bot, above the head (m)
inline constexpr float kMarkerSize = 0.42f;                // m

// The battle camera ------------------------------------------------------------
// The battle opens on the widest view (the invincible zoom's), and the
// intro's runner draws it in towards the 3.5 of the fight.
inline constexpr float kStartViewSize = 4.7f;  // half the view height at the start, m
// Every view the fighters ask for is widened (the camera's view scale) so
// that the fight's, half-height 3.5, shows on a 16:9 screen every bot whose
// straight shots reach the hero (battleViewScale() in the camera's prefab).
inline constexpr float kFightViewSize = 3.5f;         // m, as the hero asks for it
inline constexpr float kNarrowestAspect = 16.0f / 9;  // the screens the view is chosen for
// Its trigger area covers the widest view: half-height 4.7 (the invincible
// zoom) on a 21:9 screen, times the view scale.
inline constexpr engine::Vec2 kCameraArea{2 * 4.7f * 21 / 9, 2 * 4.7f};  // m before the scale
// The backdrop sits far behind everything and covers the widest view.
inline constexpr engine::Vec2 kBackdropSize{24, 13.5f};  // m before the scale
inline constexpr float kBackdropDepth = 30;

// The battle intro ---------------------------------------------------------------
// A "ready" board over the arena that flies up out of view once its wait is
// over, and a runner that races to a finish flag during the 1.5 s freeze.
inline constexpr engine::Vec2 kReadyBoardSize{400, 300};  // canvas units (the art is 4 : 3)
inline constexpr engine::Vec2 kReadyBoardAt{0, 150};      // canvas units from the screen's centre
// The board's cream face, where the caption goes: from the board's centre.
inline constexpr engine::Vec2 kReadyFaceAt{0, 42};
inline constexpr engine::Vec2 kReadyFaceSize{320, 140};
inline constexpr float kReadyFontSize = 70;                        // canvas units
inline constexpr engine::Color kReadyInk{0.17f, 0.11f, 0.23f, 1};  // the art's dark outline colour
inline constexpr engine::Vec2 kReadyBoardGone{0, 760};             // the board's target: above the top edge
inline constexpr double kReadyBoardLife = 4.5;                     // s, then it is removed (long gone from view)
inline constexpr engine::Vec2 kRunnerSize{0.8f, 0.6f};             // m (the art is 4 : 3)
inline constexpr float kRunnerReach = 0.2f;                        // m, radius of its trigger
inline constexpr float kRunFrameSeconds = 0.12f;
inline constexpr engine::Vec2 kFlagSize{1.1f, 1.1f};  // m
inline constexpr float kFlagPoleX = -0.26f;           // m: the pole stands left of the picture's centre
inline constexpr engine::Vec2 kFlagPole{0.1f, 1.0f};  // m, the flag's trigger
inline constexpr float kIntroDepth = -0.9f;           // just in front of the props, behind the fighters
inline constexpr double kRunLife = 3.0;               // s, then the runner and its flag are removed

}  // namespace zubly::tuning
