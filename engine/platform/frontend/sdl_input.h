#pragma once
// Turns SDL input events into presses of screen objects: the mouse and each
// finger are pointers of their own (so run-right and jump can be held
// together), keys and controller buttons go through the key bindings, and
// typed text goes to the focused input field. Works on plain SDL_Event
// values, so it needs no window.
#include <SDL.h>

#include <map>

#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/ui/canvas.h"

namespace engine {

class Game;

class SdlInput {
 public:
  explicit SdlInput(Controls controls) : keys_(std::move(controls), pointers_) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Window size in SDL's window coordinates (mouse events use them); the
  // canvas holds the drawable size in pixels, which differs on high-DPI.
  void setWindowSize(int w, int h) { windowW_ = w, windowH_ = h; }
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  void handle(Game& game, const SDL_Event& event);
  // Lets go of everything held (the game released the pointers on pause).
  void reset();

  PointerRouter& pointers() { return pointers_; }
  KeyRouter& keys() { return keys_; }

 private:
  void mouse(Game& game, const SDL_MouseButtonEvent& e);
  void finger(Game& game, const SDL_TouchFingerEvent& e);
  void controllerAdded(int deviceIndex);
  void controllerRemoved(Game& game, SDL_JoystickID id);
  int padSlot(SDL_JoystickID id) const;
  Vec2 canvasPointFromWindow(float x, float y) const;

  PointerRouter pointers_;
  KeyRouter keys_;
  Canvas canvas_;
  int windowW_ = 1280, windowH_ = 720;
  std::map<SDL_FingerID, int> fingers_;  // finger -> pointer id
  int nextFinger_ = 0;
  struct Pad {
    SDL_GameController* controller;
    int slot;
  };
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace engine
