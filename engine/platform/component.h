#pragma once
// Base of everything attached to a scene object: engine components (body,
// collider, sprite, audio source, widgets) and the game's behaviours.

namespace engine {

class Object;
class Game;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Game& game() const;

  // Called once when the owning object is first shown, after the scene or
  // template that made it has finished wiring it.
  virtual void onAttach() {}
  // Called when the owning object's shown state changes after attachment.
  virtual void onShownChanged(bool /*shown*/) {}
  // Called when the owning object is removed (before destruction).
  virtual void onDetach() {}

 private:
  friend class Object;
  Object* object_ = nullptr;
};

}  // namespace engine
