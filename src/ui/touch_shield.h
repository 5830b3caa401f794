#pragma once
// Takes every touch that falls on its object and does nothing with it: on a
// panel, it keeps the buttons under the panel from being pressed through it.
// (A touch goes to the topmost object under it that has a behaviour.)
#include "platform/behaviour.h"

namespace zubly {

class TouchShield : public engine::Behaviour {};

}  // namespace zubly
