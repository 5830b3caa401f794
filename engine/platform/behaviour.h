#pragma once
// A behaviour is game code attached to a scene object. The engine calls its
// hooks; everything else it reaches through the running game (game()).
#include <cstdint>
#include <type_traits>

#include "platform/component.h"
#include "platform/scheduler.h"

namespace engine {

class Behaviour : public Component {
 public:
  // Creation: once, when the object is first shown and fully wired.
  virtual void onCreate() {}
  // Start-up: once, before the object's first frame or physics step.
  virtual void onStart() {}
  // Per-frame step (logic frames at a fixed 60 Hz).
  virtual void onFrame() {}
  // Physics step (fixed 0.02 s), before the physics world advances.
  virtual void onPhysicsStep() {}
  // A solid contact began; `other` is the other body's object.
  virtual void onContact(Object& /*other*/) {}
  // Another collider entered / left one of this object's triggers (or this
  // object's collider entered another's trigger); `other` owns that collider.
  virtual void onTriggerEnter(Object& /*other*/) {}
  virtual void onTriggerExit(Object& /*other*/) {}
  // A press (finger, mouse, or a key mapped onto this button) began / was
  // released. One press, one action: fingers and keys on one object at once
  // are one press, from the first down to the last up. The up is the
  // button's action, and comes only when the object still takes input, has
  // not acted already in this frame, is no spent one-release button
  // (Object::setOneReleasePerShowing) and is not in a scene being left.
  // Any other end of a press is a cancel: what a press changed (a lifted
  // look) is put back there, and nothing is done.
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  virtual void onPointerCancel() {}

  bool started() const { return started_; }

  // The per-frame and per-step hooks, as bits: the engine's passes visit only
  // the behaviours whose class overrides the hook.
  enum Hook : uint8_t { kFrameHook = 1, kStepHook = 2 };
  uint8_t hooks() const { return hooks_; }
  // The hooks class T (or a class between it and Behaviour) overrides.
  template <class T>
  static constexpr uint8_t hooksOf() {
    using Plain = void (Behaviour::*)();
    return (std::is_same_v<decltype(&T::onFrame), Plain> ? 0 : kFrameHook) |
           (std::is_same_v<decltype(&T::onPhysicsStep), Plain> ? 0 : kStepHook);
  }

 protected:
  // Runs one of this behaviour's own methods once, `delaySeconds` of game time
  // from now. Several pending calls of one method all run; none is cancelled;
  // they still run while the object is hidden and end with the object.
  template <class T>
  void schedule(void (T::*method)(), double delaySeconds) {
    static_assert(std::is_base_of_v<Behaviour, T>, "schedule a behaviour's own method");
    T* self = static_cast<T*>(this);
    scheduleCall([self, method] { (self->*method)(); }, delaySeconds);
  }

 private:
  friend class Game;
  friend class Object;
  void scheduleCall(Scheduler::Call call, double delaySeconds);
  bool created_ = false;
  bool started_ = false;
  uint8_t hooks_ = 0;  // set by Object::add
};

}  // namespace engine
