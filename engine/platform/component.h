#pragma once
// Base of everything attached to a scene object: engine components (body,
// collider, sprite, audio source, widgets) and the game's behaviours.
#include <type_traits>

#include "platform/component_kind.h"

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
  // The kind of this component's own class.
  ComponentKind kind() const { return kind_; }

  // Called once when the owning object is first shown, after the scene or
  // template that made it has finished wiring it.
  virtual void onAttach() {}
  // Called when the owning object's shown state changes after attachment.
  virtual void onShownChanged(bool /*shown*/) {}
  // Called when the owning object is removed (before destruction), or when
  // the behaviour itself is removed (Game::removeBehaviour).
  virtual void onDetach() {}

  // A removed behaviour stays in memory with its object but is inert: no
  // hook reaches it and Object::get no longer finds it.
  bool removed() const { return removed_; }

 private:
  friend class Object;
  friend class Game;
  Object* object_ = nullptr;
  ComponentKind kind_ = 0;  // set by Object::add
  bool removed_ = false;
};

// The component as a T (its own class, a base of it or another interface it
// implements), or null when it is none.
template <class T>
T* componentAs(Component& c) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, Component>) {
    return &c;
  } else {
    constexpr bool kIsComponent = std::is_base_of_v<Component, U>;
    if constexpr (kIsComponent)
      if (c.kind() == componentKind<U>()) return static_cast<T*>(&c);
    if constexpr (kIsComponent && std::is_final_v<U>) {
      return nullptr;  // nothing derives from it
    } else {
      if (!kindIsA<U>(c.kind(), c)) return nullptr;
      if constexpr (kIsComponent)
        return static_cast<T*>(&c);
      else
        return dynamic_cast<T*>(&c);  // an interface beside Component: rare
    }
  }
}

}  // namespace engine
