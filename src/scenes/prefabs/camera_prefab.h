#pragma once
// The battle camera: the view (an orthographic camera, 4.7 units of
// half-height asked for at the start, widened by the view scale), a
// kinematic trigger area a little larger than the widest view, the backdrop
// that travels with it, and the `camera` behaviour.
namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

class camera;

struct CameraParts {
  engine::Object* object = nullptr;
  camera* behaviour = nullptr;
};

CameraParts buildBattleCamera(engine::Game& game, const char* backdropArt);

// m: the farthest a bot's straight shot flies from the bot before it is removed.
float botShotReach();
// The battle camera's view scale: the fight's view on the narrowest screen
// shows every bot within a shot's reach of the hero.
float battleViewScale();

}  // namespace zubly
