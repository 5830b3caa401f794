#pragma once
// Keys and game-controller buttons pressing on-screen buttons by object
// name: a key press is a pointer down on the shown object bound to it (a
// pointer id of its own per binding), its release the pointer up. A repeat
// presses only a binding not held (a key held through a pause); a key whose
// object is not shown or takes no input (under a held scene) does nothing,
// so Back closes what is shown over the scene. A key or controller button
// that ends a resume screen also presses its button. While an input
// field has the focus, keys edit it instead (Backspace, Return) and the
// button bindings rest, so typing a name never runs the hero about; only
// the back binding still works.
#include <SDL.h>

#include <set>
#include <string>
#include <vector>

namespace engine {

class Game;
class Object;
class PointerRouter;

// Bind to this target to press the shown object carrying engine::BackButton.
inline constexpr const char* kBackButtonTarget = "<back>";

struct KeyBinding {
  SDL_Keycode key;
  std::string target;  // object name or kBackButtonTarget
};

struct PadBinding {
  SDL_GameControllerButton button;
  std::string target;
};

struct Controls {
  std::vector<KeyBinding> keys;
  std::vector<PadBinding> pad;
};

class KeyRouter {
 public:
  KeyRouter(Controls controls, PointerRouter& pointers) : controls_(std::move(controls)), pointers_(pointers) {}

  void keyDown(Game& game, SDL_Keycode key, bool repeat);
  void keyUp(Game& game, SDL_Keycode key);
  // `slot` tells controllers apart (0, 1, ...).
  void padDown(Game& game, int slot, SDL_GameControllerButton button);
  void padUp(Game& game, int slot, SDL_GameControllerButton button);
  // Forgets every held key and button (the game released their pointers).
  void reset() { held_.clear(); }

  // The shown object a target names, or null.
  static Object* findTarget(const Game& game, const std::string& target);

 private:
  void pressBinding(Game& game, int pointerId, const std::string& target);
  void releaseBinding(Game& game, int pointerId);

  Controls controls_;
  PointerRouter& pointers_;
  std::set<int> held_;  // pointer ids of bindings held down now
};

}  // namespace engine
