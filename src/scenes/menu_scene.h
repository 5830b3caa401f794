#pragma once
namespace engine {
class Game;
}
namespace zubly {
// The main menu "Scene1".
void buildMenuScene(engine::Game& game);
}  // namespace zubly
