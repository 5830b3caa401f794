#pragma once
// The battle camera: the view (an orthographic camera, 3.5 units of
// half-height to start), a kinematic trigger area a little larger than the
// widest view, the backdrop that travels with it, and the `camera` behaviour.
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

}  // namespace zubly
