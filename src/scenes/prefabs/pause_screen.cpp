/*
 * Builds a dark veil with an icon, a headline and a hint as its children, so switching the
 * returned object shows or hides them together. The scene hold and the resume behaviour sit on the
 * veil itself, and the overlay lets it work while the scene is held.
 */
#include "scenes/prefabs/pause_screen.h"

#include "arena/battle_captions.h"
#include "platform/game.h"
#include "platform/scene_hold.h"
#include "platform/ui/resume_screen.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/save_access.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

constexpr int kLayer = 40;  // over everything else on the screen
// The icon covers y 15 to 165 and the headline's box -95 to 15, so the two meet without
// overlapping.
constexpr engine::Vec2 kIconAt{0, 90};
constexpr float kIconSize = 150;
constexpr engine::Vec2 kWordAt{0, -40};
constexpr float kWordSize = 84;
constexpr engine::Vec2 kHintAt{0, -130};
constexpr float kHintSize = 30;

}  // namespace

engine::Object& buildPausedScreen(engine::Game& game) {
  // Read once, at building: a language chosen later does not change these captions.
  const std::string language = storedLanguage(game);
  engine::Object& screen = ui::image(game, "paused", "art/ui/veil_dark.svg",
                                     Place{{0, 0}, ui::kCoverAll, Anchor::Center, kLayer});
  ui::image(game, "pausedicon", "art/ui/icon_play.svg", Place{kIconAt, {kIconSize, kIconSize}, Anchor::Center, kLayer},
            &screen);
  ui::label(game, "pausedtext", captions::inLanguage(language, captions::kPausedEn, captions::kPausedRu), kWordSize,
            Place{kWordAt, {900, 110}, Anchor::Center, kLayer}, &screen)
      .get<engine::TextLabel>()
      ->bold = true;
  ui::label(game, "pausedhint", captions::inLanguage(language, captions::kPlayOnEn, captions::kPlayOnRu), kHintSize,
            Place{kHintAt, {900, 80}, Anchor::Center, kLayer}, &screen);
  screen.add<engine::SceneHold>();
  screen.add<engine::ResumeScreen>();
  game.putInOverlay(screen);
  // Left hidden until something activates it, so the battle starts uncovered.
  screen.setActive(false);
  return screen;
}

}  // namespace zubly
