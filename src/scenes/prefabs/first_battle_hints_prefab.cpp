/*
 * Creates the pictures and the caption for the hints, then hands references to them, and to the
 * battle objects in the definition, to one `FirstBattleHints` behaviour on an object of its own.
 * The pieces start with neutral content, an empty caption and an arrow at the origin. The texts
 * are chosen once, from the language stored when this is built.
 */
#include "scenes/prefabs/first_battle_hints_prefab.h"

#include "arena/first_battle_hints.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/edge_pointer.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/save_access.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

// Canvas units: a strip across the top of the screen, under the health bar
// and the abort button, on the battle screen's layer.
constexpr engine::Vec2 kStripAt{0, -135};
constexpr engine::Vec2 kStripSize{620, 76};
// Leaves a margin of 20 units at each end of the strip and 6 above and below.
constexpr engine::Vec2 kCaptionSize{580, 64};
// The caption's normal size and the lower limit set for it, so longer texts can shrink to stay
// inside the box.
constexpr float kFont = 40, kLeastFont = 22;
constexpr int kLayer = 5;
constexpr float kEdgeArrowSize = 64, kEdgeArrowInset = 70;
constexpr engine::Color kHintYellow{1.0f, 0.83f, 0.23f, 1};  // the hero's marker's yellow
// The arrow over the portal, in the world (m, depth z).
constexpr engine::Vec2 kArrowSize{0.5f, 0.44f};
constexpr float kArrowDepth = -1.5f;  // in front of the fighters

}  // namespace

engine::Object& buildFirstBattleHints(engine::Game& game, const FirstBattleHintsDef& def) {
  engine::Object& root = game.create("firstbattlehints");
  engine::Object& strip = ui::image(game, "hint", "art/ui/hint_strip.svg",
                                    Place{kStripAt, kStripSize, Anchor::Top, kLayer});
  // A child of the strip, so it moves with it; its offset {0, 0} centres it there.
  engine::Object& caption = ui::label(game, "hinttext", "", kFont, Place{{0, 0}, kCaptionSize, Anchor::Center, kLayer},
                                      &strip);
  caption.get<engine::TextLabel>()->minFontSize = kLeastFont;
  caption.get<engine::TextLabel>()->color = kHintYellow;
  engine::Object& arrow = game.create("hintarrow");
  // Only the depth matters here; x and y are placeholders until the arrow is given a place over a
  // portal.
  arrow.setPosition({0, 0, kArrowDepth});
  arrow.add<engine::Sprite>("art/fighters/hero_marker.svg", kArrowSize);
  engine::Object& edge = ui::image(game, "hintedge", "art/ui/edge_arrow.svg",
                                   Place{{0, 0}, {kEdgeArrowSize, kEdgeArrowSize}, Anchor::Center, kLayer});
  // This pointer is bound to `def.portal` at the start; `portal2` reaches only the behaviour.
  edge.add<engine::EdgePointer>(def.portal, kEdgeArrowInset);
  edge.get<engine::Sprite>()->color = kHintYellow;

  auto& hints = root.add<FirstBattleHints>();
  hints.hero = def.hero;
  hints.portal = def.portal;
  hints.portal2 = def.portal2;
  hints.fireButton = def.fireButton;
  hints.win = def.win;
  hints.gameover = def.gameover;
  hints.panel = strip.ref();
  hints.caption = caption.ref();
  hints.arrow = arrow.ref();
  hints.edgeArrow = edge.ref();
  const auto& texts = hints::inLanguage(storedLanguage(game));
  // Copied by index, so the order of the language's texts must match the order the behaviour
  // expects, and its array must be at least as long.
  for (size_t i = 0; i < texts.size(); ++i) hints.texts[i] = texts[i];
  return root;
}

}  // namespace zubly
