#pragma once
// The battle's "paused" screen: when the game comes back from the background
// it covers the battle, holding it still, until the player touches the
// screen or presses a key (engine::ResumeScreen).
namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

engine::Object& buildPausedScreen(engine::Game& game);

}  // namespace zubly
