#pragma once
// The main menu "Scene1": the menu's own screen and its panels, the menu
// controller that fills them at start-up, and the connectivity probe that
// the scene starts the moment its load is asked for.
#include <cstdint>
#include <string>

#include "state/settings.h"

namespace engine {
class Game;
}

namespace zubly {

struct MenuSceneDef {
  std::string probeAddress = settings::kProbeAddress;  // the connectivity probe's page
  int32_t topscore = settings::kRatingBase;            // the rating base, coins
};

// Registers "Scene1" with its preparation (the probe on a worker thread).
// A later call replaces both.
void registerMenuScene(engine::Game& game, const MenuSceneDef& def = {});

}  // namespace zubly
