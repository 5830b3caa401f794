#pragma once
// What every caller of a rewarded video does: set the service's reason, then
// show its video (no check whether one is loaded). Nothing without a service.
#include <string>

namespace engine {
class Game;
}

namespace zubly {

void showRewardedVideo(engine::Game& game, const std::string& reason);

}  // namespace zubly
