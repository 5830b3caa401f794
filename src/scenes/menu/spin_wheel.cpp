#include "scenes/menu/spin_wheel.h"

#include <cmath>
#include <vector>

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using engine::Vec2;
using ui::ArtFrame;
using ui::Place;

constexpr int L = kPanelLayer;
// The room for the wheel on the spin panel, and on it the wheel's centre,
// the wheel's and the rim's sides, and the pointer, view-box units.
constexpr ArtFrame kArea{{452, 504}, 1};
constexpr Vec2 kCentre{226, 248};
constexpr float kWheel = 400, kRim = 450;
constexpr float kPointerX = 190, kPointerY = -12, kPointerW = 72, kPointerH = 96;
// The pointer's trigger: a sliver along its tip, canvas units from the
// pointer's centre. It meets two sectors only when the tip stands within
// about a degree of their border.
constexpr Vec2 kTipSize{8, 14};
constexpr Vec2 kTipAt{0, -37};
// The labels' distance from the centre, as a share of the wheel's radius,
// and their size.
constexpr float kLabelRadius = 0.59f;
constexpr float kLabelFont = 30;
constexpr int kArcPoints = 7;  // along each sector's edge

// A sector pointing straight up: the centre and its arc.
std::vector<Vec2> wedge(float radius) {
  std::vector<Vec2> points{{0, 0}};
  for (int i = 0; i < kArcPoints; ++i) {
    const float a = engine::radians(kSectorDegrees / 2 - kSectorDegrees * static_cast<float>(i) / (kArcPoints - 1));
    points.push_back({radius * std::sin(a), radius * std::cos(a)});
  }
  return points;
}

engine::Object& sector(engine::Game& game, engine::Object& wheel, size_t k) {
  const float radius = kWheel / 2;
  engine::Object& s = game.create(kSectorPrizes[k], &wheel);
  s.setRotation({0, 0, -kSectorDegrees * static_cast<float>(k)});
  s.add<engine::PolygonCollider>(wedge(radius), engine::ColliderDef{.trigger = true});
  engine::Object& label = ui::label(game, std::string("label") + kSectorPrizes[k], kSectorPrizes[k], kLabelFont,
                                    Place{{0, radius * kLabelRadius}, {100, 44}, Anchor::Center, L}, &s);
  label.get<engine::TextLabel>()->bold = true;
  return s;
}

}  // namespace

SpinWheel buildSpinWheel(engine::Game& game, engine::Object& area) {
  SpinWheel w;
  engine::Object& wheel = ui::image(game, "wheel", "art/menu/wheel.svg", kArea.around(kCentre.x, kCentre.y, kWheel, L),
                                    &area);
  wheel.add<engine::Body>(engine::BodyDef{.type = engine::BodyType::Kinematic, .gravityScale = 0});
  for (size_t k = 0; k < kSectorPrizes.size(); ++k) w.sectors[k] = sector(game, wheel, k).ref();
  ui::image(game, "wheelrim", "art/menu/wheel_rim.svg", kArea.around(kCentre.x, kCentre.y, kRim, L), &area);

  engine::Object& arrow = ui::image(game, "arrow", "art/menu/pointer.svg",
                                    kArea.place(kPointerX, kPointerY, kPointerW, kPointerH, L), &area);
  arrow.add<engine::BoxCollider>(kTipSize, engine::ColliderDef{.trigger = true, .offset = kTipAt});
  arrow.setActive(false);
  w.wheel = wheel.ref();
  w.arrow = arrow.ref();
  return w;
}

}  // namespace zubly::menu_ui
