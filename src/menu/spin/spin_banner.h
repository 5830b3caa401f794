#pragma once
// The lucky spin's banner: asked of the ad service when the spin panel
// opens, put away when the wheel stops, the spin is finished or the panel
// is closed (SpinBannerGuard). Without an
// ad service nothing is shown.
namespace engine {
class Game;
}

namespace zubly {

void requestSpinBanner(const engine::Game& game);
void stopSpinBanner(const engine::Game& game);

}  // namespace zubly
