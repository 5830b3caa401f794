#pragma once
// The running game: owns the objects, the clock, randomness, the log, the
// scheduler, physics, audio, device services and the scenes, and drives the
// fixed-step main loop. Behaviours reach all of it through Component::game().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/clip_library.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/object_host.h"
#include "platform/object_list.h"
#include "platform/object_store.h"
#include "platform/object_template.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/scene_director.h"
#include "platform/scheduler.h"
#include "platform/services/device_services.h"

namespace engine {

class Behaviour;

class Game final : private ObjectHost {
 public:
  explicit Game(Services services = {}, uint64_t seed = 1, std::unique_ptr<AudioBackend> audio = nullptr);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Objects ---------------------------------------------------------------
  // A new object; under `parent` it starts at the parent's origin.
  Object& create(std::string name, Object* parent = nullptr);
  // A copy of the template at `position` with no rotation, named
  // "<template>(Clone)".
  Object& instantiate(const ObjectTemplate& tpl, Vec3 position);
  // Removes the object (and its children) at the end of the current frame;
  // with `delaySeconds`, at the start of the first frame whose time reaches
  // it, before that frame's steps. A delayed removal ends with the object
  // like a scheduled call.
  void destroy(Object& object, double delaySeconds = 0);
  const std::vector<Object*>& objects() const { return store_.objects(); }
  // Grows with every object made: with the size of objects(), tells whether
  // any object appeared or went since it was last read.
  uint64_t objectSerial() const { return store_.nextSerial(); }

  // Finding: only shown objects count. Tags and names match exactly.
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  int countWithTag(std::string_view tag) const;
  Object* findShownByName(std::string_view name) const;

  // Marks an object's root to survive scene loads.
  void keepAcrossScenes(Object& object);
  // The first component of type T on an object that survives scene loads,
  // shown or not: the kept roots in the order they were kept, each searched
  // with its children. Null when there is none.
  template <class T>
  T* findKept() const {
    for (const ObjectRef& ref : kept_)
      if (Object* root = ref.get(); root && !root->removed() && root->keepsAcrossScenes())
        if (T* found = root->getInChildren<T>()) return found;
    return nullptr;
  }

  // Takes a behaviour off its object at once: it gets its onDetach, and from
  // then on no hook, scheduled call or Object::get reaches it. The object and
  // its other components stay.
  void removeBehaviour(Behaviour& behaviour);

  // Time --------------------------------------------------------------------
  // The scene's clock: it stops while the scene is held.
  double time() const { return clock_.time(); }
  int64_t frameCount() const { return clock_.frame(); }
  // Every frame run, held or not: the clock of the overlay and of automation.
  int64_t framesRun() const { return framesRun_; }
  double runTime() const { return static_cast<double>(framesRun_) / FrameClock::kFramesPerSecond; }
  float frameTime() const { return FrameClock::kFrameTime; }
  float stepTime() const { return FrameClock::kStepTime; }

  // Subsystems ------------------------------------------------------------
  Random& random() { return random_; }
  Log& log() { return log_; }
  Scheduler& scheduler() { return scheduler_; }
  PhysicsWorld& physics() override { return *physics_; }
  AudioBackend& audio() { return *audio_; }
  ClipLibrary& clips() { return clips_; }
  const Services& services() const { return services_; }
  SceneDirector& scenes() { return scenes_; }

  // Scenes ------------------------------------------------------------------
  // Asks for a scene; the load takes effect after the current frame. The
  // scene's preparation, if any, runs at once.
  void loadScene(const std::string& name);
  // Builds a scene now (start of a run, tests), after its preparation.
  void loadSceneNow(const std::string& name);
  // Runs a scene's preparation now, ahead of its load: for a scene that is
  // sure to come next, so that what its preparation starts has a head start.
  void prepareScene(const std::string& name);
  const std::string& sceneName() const { return scenes_.current(); }

  // Main loop ---------------------------------------------------------------
  // One logic frame at game time time(): the scheduled calls and timed
  // removals due by that time, start-ups, the physics steps due, frame
  // steps, removals made during the frame, then a pending scene load.
  void frame();
  // Runs `n` frames.
  void frames(int n);
  // One physics step on its own: physics hooks, world step, contacts.
  void physicsStep();
  // Pauses the game (no frames run while paused; audio pauses too).
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // What a screen too narrow to play in shows instead of the game ("turn the
  // screen", in the game's language); the game sets it.
  std::string narrowScreenNotice = "Turn the screen";

  // Scene hold ----------------------------------------------------------------
  // While something is shown over the scene (a full-screen ad, a question, a
  // pause screen) the scene can be held: its clock stops, so the behaviours
  // of scene objects get no start-ups, frames or physics steps and its
  // scheduled calls wait; the sound is muted; touches, keys and scripted
  // presses reach only overlay objects. Frames go on: overlay objects run,
  // device services keep their time, automation keeps waiting and pressing.
  // A shown object carrying a SceneHold component holds the scene (hold.h).
  bool sceneHeld() const { return holds_ > 0; }
  // Puts an object's root into the overlay: it runs and takes input while
  // the scene is held.
  void putInOverlay(Object& object);
  bool inOverlay(const Object& object) const;
  // Whether a press may reach `object` now (it is shown and not under a hold).
  bool takesInput(const Object& object) const;

  // Pointers ----------------------------------------------------------------
  // A pointer (finger id, mouse, mapped key) goes down on an object; its up
  // goes to that same object wherever the pointer is then. One press, one
  // action: see Behaviour::onPointerUp for when an up acts.
  void pointerDown(int pointerId, Object& target);
  void pointerUp(int pointerId);
  // Lets go of every press without acting (a pause, the app leaving the
  // front): each pressed object gets a cancel.
  void releaseAllPointers();
  Object* pointerTarget(int pointerId) const;


 private:
  // The host of the objects (object_host.h).
  Game& runningGame() override { return *this; }
  void addHold() override;
  void dropHold() override;
  void onShownChanged(Object& object, bool shown) override;
  void onComponentAdded(Object& object) override;
  void onBehaviourAdded(Object& object, const Behaviour& behaviour) override;
  void scheduleCall(Object& owner, Scheduler::Call call, double delaySeconds) override;

  Object& make(std::string name);
  void attachPending();
  void createBehaviours(Object& object);
  void deferCreation(Object& object);
  void startPending(bool overlayOnly = false);
  template <class F>
  void forEachHooked(ObjectList& list, uint8_t hook, F&& f, bool overlayOnly = false);
  // Device services' time, then the events they posted: one fixed point of
  // each frame where their callbacks reach the game.
  void pumpDeviceServices();
  // Ends the press of `pointerId`: with its action when `mayAct` and the
  // rules allow, else as a cancel.
  void endPress(int pointerId, bool mayAct);
  // A press on an object that is hidden (it or a parent) ends there, as a
  // cancel: its finger's release later does nothing.
  void cutPressesUnder(const Object& hidden);
  // Another pointer than `pointerId` holds `target` down.
  bool pressedByAnother(const Object& target, int pointerId) const;
  void markRemoved(Object& object);
  void purge();
  void runDueCalls();
  void endOfFrame();
  void applySceneLoad(const std::string& name);

  Services services_;
  FrameClock clock_;
  Random random_;
  Log log_;
  Scheduler scheduler_;
  std::unique_ptr<AudioBackend> audio_;
  ClipLibrary clips_;
  std::unique_ptr<PhysicsWorld> physics_;
  SceneDirector scenes_;
  std::map<int, ObjectRef> pointers_;
  // Attached objects that got behaviours while hidden or during a build.
  std::vector<ObjectRef> lateCreates_;
  ObjectList unattached_;     // made, never shown yet
  ObjectList awaitingStart_;  // with behaviours created but not started
  ObjectList frameHooked_;    // with a behaviour that has a frame step
  ObjectList stepHooked_;     // with a behaviour that has a physics step
  // Roots marked to survive scene loads, in the order they were marked.
  std::vector<ObjectRef> kept_;
  int building_ = 0;
  bool removalsPending_ = false;  // an object was marked removed since the last purge
  bool paused_ = false;
  int holds_ = 0;
  bool sceneJustLoaded_ = false;  // a scene load since the last frame's start-ups
  int64_t framesRun_ = 0;
  // Declared last: objects go first, while the subsystems they use remain.
  ObjectStore store_;
};

}  // namespace engine
