/*
 * Builds the health displays from UI elements and sprites, then gives references to their parts to
 * a behaviour, `herohealth` or `healthbar`, added once those parts exist. The hero's display is
 * built with no hero, and showHeroHealth fills that reference in later. A bot's display knows its
 * bot from the start and is split in two: a bar in world units under the returned root, and an
 * arrow on the canvas that is not a child of that root.
 */
#include "scenes/prefabs/health_display.h"

#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/edge_pointer.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/healthbar.h"
#include "ui/herohealth.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

// The HUD's corner, canvas units from the top-left.
constexpr int kHudLayer = 5;
constexpr engine::Vec2 kHeartAt{56, -52};
constexpr float kHeartSize = 64;
constexpr engine::Vec2 kBarAt{236, -52};
constexpr engine::Vec2 kBarSize{260, 40};
// Smaller than the back by 14 by 12 units, so part of the back still shows when the bar is full.
constexpr engine::Vec2 kFillSize{246, 28};
constexpr float kNumberSize = 28;

// Over a bot, world units.
constexpr engine::Vec2 kBotBarSize{0.6f, 0.1f};
constexpr engine::Vec2 kBotFillSize{0.56f, 0.07f};
constexpr float kBotBarDepth = -1.3f;  // in front of the fighters, their guns and hats
// Relative to the bar: the fill ends up at depth -1.3 - 0.01 = -1.31, just nearer than its back.
constexpr float kFillInFront = -0.01f;

// The edge arrow, canvas units, tinted in the bot's colour.
constexpr float kArrowSize = 56;
constexpr float kArrowInset = 48;
constexpr engine::Color kRedBot{1.0f, 0.4f, 0.35f, 1};
constexpr engine::Color kGreenBot{0.45f, 0.95f, 0.4f, 1};

}  // namespace

engine::Object& buildHeroHealth(engine::Game& game) {
  engine::Object& display = ui::element(game, "herohealth", Place{kHeartAt, {1, 1}, Anchor::TopLeft, kHudLayer});
  ui::image(game, "heart", "art/ui/heart.svg", Place{{0, 0}, {kHeartSize, kHeartSize}, Anchor::TopLeft, kHudLayer},
            &display);
  // The bar is a child of the element at the heart's place, so its offset is the difference of the
  // two corner places: {236 - 56, -52 + 52} = {180, 0}.
  engine::Object& bar = ui::image(game, "heroBar", "art/ui/bar_back.svg",
                                  Place{kBarAt - kHeartAt, kBarSize, Anchor::TopLeft, kHudLayer}, &display);
  engine::Object& fill = ui::image(game, "heroBarFill", "art/ui/bar_fill.svg",
                                   Place{{0, 0}, kFillSize, Anchor::TopLeft, kHudLayer}, &bar);
  engine::Object& number = ui::label(game, "heroHealthText", "", kNumberSize,
                                     Place{{0, 0}, kBarSize, Anchor::TopLeft, kHudLayer}, &bar);
  number.get<engine::TextLabel>()->bold = true;
  auto& show = display.add<herohealth>();
  show.fill = fill.ref();
  show.label = number.ref();
  return display;
}

// May be called again to show another hero; a display without a `herohealth` is left as it is.
void showHeroHealth(engine::Object& display, const engine::ObjectRef& hero) {
  if (auto* show = display.get<herohealth>()) show->hero = hero;
}

engine::Object& buildBotHealth(engine::Game& game, const engine::ObjectRef& bot, const std::string& color) {
  // The bot's name prefixes the parts' names: a bot called "red" gets "redhealth", "redbar",
  // "redbarfill" and "redarrow". An empty reference falls back to "bot".
  const std::string name = bot.get() ? bot.get()->name() : std::string("bot");
  engine::Object& root = game.create(name + "health");
  root.setPosition({0, 0, kBotBarDepth});
  engine::Object& bar = game.create(name + "bar", &root);
  bar.add<engine::Sprite>("art/ui/bar_back.svg", kBotBarSize);
  engine::Object& fill = game.create(name + "barfill", &bar);
  fill.setLocalPosition({0, 0, kFillInFront});
  fill.add<engine::Sprite>("art/ui/bar_fill.svg", kBotFillSize);

  engine::Object& arrow = ui::image(game, name + "arrow", "art/ui/edge_arrow.svg",
                                    Place{{0, 0}, {kArrowSize, kArrowSize}, Anchor::Center, kHudLayer});
  arrow.add<engine::EdgePointer>(bot, kArrowInset);
  // Any colour other than "green" gives the red tint.
  arrow.get<engine::Sprite>()->color = color == "green" ? kGreenBot : kRedBot;

  auto& show = root.add<healthbar>();
  show.bot = bot;
  show.bar = bar.ref();
  show.fill = fill.ref();
  show.arrow = arrow.ref();
  return root;
}

}  // namespace zubly
