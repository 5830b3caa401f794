#pragma once
namespace engine {
class Game;
}
namespace zubly {
// The start-up scene: the logo, which leads to the main menu.
void buildLogoScene(engine::Game& game);
}  // namespace zubly
