#pragma once
// What a scene object and its components ask of the game that owns them:
// notices of the object's changes, scheduled calls, holds over the scene and
// the physics world their bodies live in. The running game is the one host;
// objects, bodies, colliders and scene holds reach it only through this.
#include "platform/scheduler.h"

namespace engine {

class Behaviour;
class Game;
class Object;
class PhysicsWorld;

class ObjectHost {
 public:
  // The running game, handed on to behaviours (Component::game()).
  virtual Game& runningGame() = 0;
  virtual PhysicsWorld& physics() = 0;

  // The object's shown state changed.
  virtual void onShownChanged(Object& object, bool shown) = 0;
  // A component was added after the object attached: a new behaviour is
  // created at once when shown, else when next shown.
  virtual void onComponentAdded(Object& object) = 0;
  // A behaviour was added (attached or not).
  virtual void onBehaviourAdded(Object& object, const Behaviour& behaviour) = 0;
  // Runs `call` `delaySeconds` of game time from now; it ends with `owner`.
  virtual void scheduleCall(Object& owner, Scheduler::Call call, double delaySeconds) = 0;
  // A scene hold starts or ends (SceneHold).
  virtual void addHold() = 0;
  virtual void dropHold() = 0;

 protected:
  ~ObjectHost() = default;
};

}  // namespace engine
