#pragma once
// The lucky-spin wheel, drawn into the spin panel's room for it: the wheel
// ("wheel", a kinematic body that turns with its object) with its eight
// prize sectors, each a trigger region on an object named after its prize
// ("20" ... "250") that carries its label, the rim that does not turn, and
// the pointer ("arrow", hidden) with a trigger at its tip. The pointer's
// trigger meets the sector under the tip when the pointer is shown.
#include <array>

#include "platform/object_ref.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly::menu_ui {

// Clockwise from straight up, sector k spanning 45k - 22.5 to 45k + 22.5
// degrees, as the wheel's art lays out its colours.
inline constexpr std::array<const char*, 8> kSectorPrizes = {"20", "140", "50", "170", "80", "200", "110", "250"};
inline constexpr float kSectorDegrees = 45;

struct SpinWheel {
  engine::ObjectRef wheel, arrow;
  std::array<engine::ObjectRef, 8> sectors;  // in the order of kSectorPrizes
};

// `area` is the spin panel's room for the wheel.
SpinWheel buildSpinWheel(engine::Game& game, engine::Object& area);

}  // namespace zubly::menu_ui
