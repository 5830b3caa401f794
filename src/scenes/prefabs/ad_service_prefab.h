#pragma once
// The object of the ad service (rewards/adcontrol.h). Every scene that uses
// ads builds one; only the first made in a run lives on, across scene loads.
namespace engine {
class Game;
}

namespace zubly {

void buildAdService(engine::Game& game);

}  // namespace zubly
