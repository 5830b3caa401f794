#include "platform/game.h"

#include <algorithm>
#include <stdexcept>

#include "platform/behaviour.h"

namespace engine {

Game::Game(Services services, uint64_t seed, std::unique_ptr<AudioBackend> audio)
    : services_(std::move(services)),
      random_(seed),
      audio_(audio ? std::move(audio) : std::make_unique<SilentAudio>()),
      physics_(std::make_unique<PhysicsWorld>()),
      store_(*this) {
  if (!services_.events) services_.events = std::make_shared<EventQueue>();
  if (!services_.ahead) services_.ahead = makePreparer();
}

Game::~Game() = default;

// Objects -------------------------------------------------------------------

Object& Game::make(std::string name) {
  Object& o = store_.create(std::move(name));
  unattached_.insert(o);
  return o;
}

Object& Game::create(std::string name, Object* parent) {
  Object& o = make(std::move(name));
  if (parent) {
    o.setParent(parent);
    o.setLocalPosition({0, 0, 0});  // a new child starts on its parent
  }
  if (!building_) attachPending();
  return o;
}

Object& Game::instantiate(const ObjectTemplate& tpl, Vec3 position) {
  ++building_;
  Object& o = make(tpl.name + kCloneSuffix);
  if (tpl.build) tpl.build(o);
  o.setRotation({0, 0, 0});
  o.setPosition(position);
  --building_;
  if (!building_) attachPending();
  return o;
}

void Game::markRemoved(Object& object) {
  object.removed_ = true;
  removalsPending_ = true;
  for (Object* child : object.children_) markRemoved(*child);
}

void Game::destroy(Object& object, double delaySeconds) {
  if (delaySeconds <= 0) {
    markRemoved(object);
    return;
  }
  ObjectRef ref = object.ref();
  scheduler_.add(ref, time() + delaySeconds, [this, ref] {
    if (Object* o = ref.get()) markRemoved(*o);
  });
}

Object* Game::findWithTag(std::string_view tag) const {
  for (Object* o : store_.objects())
    if (o->tag_ == tag && o->shown()) return o;
  return nullptr;
}

std::vector<Object*> Game::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (Object* o : store_.objects())
    if (o->tag_ == tag && o->shown()) out.push_back(o);
  return out;
}

int Game::countWithTag(std::string_view tag) const {
  int n = 0;
  for (Object* o : store_.objects())
    if (o->tag_ == tag && o->shown()) ++n;
  return n;
}

Object* Game::findShownByName(std::string_view name) const {
  for (Object* o : store_.objects())
    if (o->name_ == name && o->shown()) return o;
  return nullptr;
}

void Game::keepAcrossScenes(Object& object) {
  Object& root = object.root();
  root.keep_ = true;
  std::erase_if(kept_, [](const ObjectRef& r) { return !r.get(); });
  if (std::find(kept_.begin(), kept_.end(), root.ref()) == kept_.end()) kept_.push_back(root.ref());
}

void Game::removeBehaviour(Behaviour& behaviour) {
  if (behaviour.removed_) return;
  behaviour.removed_ = true;
  behaviour.onDetach();
}

void Game::onShownChanged(Object& object, bool shown) {
  object.notifyShownChanged(shown);
  if (shown && !building_) attachPending();
  if (!shown) cutPressesUnder(object);
}

void Game::cutPressesUnder(const Object& hidden) {
  std::vector<int> cut;
  for (const auto& [id, ref] : pointers_)
    for (const Object* o = ref.get(); o; o = o->parent())
      if (o == &hidden) {
        cut.push_back(id);
        break;
      }
  for (int id : cut) endPress(id, false);
}

void Game::scheduleCall(Object& owner, Scheduler::Call call, double delaySeconds) {
  scheduler_.add(owner.ref(), time() + delaySeconds, std::move(call));
}


void Game::onComponentAdded(Object& object) {
  if (!building_ && object.shown())
    createBehaviours(object);
  else
    deferCreation(object);
}

void Game::onBehaviourAdded(Object& object, const Behaviour& behaviour) {
  object.hooks_ |= behaviour.hooks_;
  if (behaviour.hooks_ & Behaviour::kFrameHook) frameHooked_.insert(object);
  if (behaviour.hooks_ & Behaviour::kStepHook) stepHooked_.insert(object);
}

void Game::deferCreation(Object& object) {
  if (std::find(lateCreates_.begin(), lateCreates_.end(), object.ref()) == lateCreates_.end())
    lateCreates_.push_back(object.ref());
}

// Creates the object's behaviours that are not yet created. One of them may
// hide the object (or another creation hook may have): the rest then wait
// until it is shown again.
void Game::createBehaviours(Object& object) {
  for (size_t i = 0; i < object.behaviours_.size(); ++i) {
    Behaviour* b = object.behaviours_[i];
    if (b->created_ || b->removed_) continue;
    if (!object.shown()) {
      deferCreation(object);
      return;
    }
    b->created_ = true;
    if (!object.awaitingStart_) {
      object.awaitingStart_ = true;
      awaitingStart_.insert(object);
    }
    b->onCreate();
  }
}

// Creation: engine components of every newly shown object attach first, so
// that behaviours' creation hooks find bodies and colliders in place.
void Game::attachPending() {
  std::vector<Object*> fresh;
  for (Object* o : unattached_.items())
    if (!o->removed_ && o->shown()) fresh.push_back(o);
  for (Object* o : fresh) unattached_.erase(*o);
  for (Object* o : fresh) {
    o->attached_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->onAttach();
  }
  for (Object* o : fresh) createBehaviours(*o);
  // Behaviours added to attached objects while hidden or during a build.
  std::vector<ObjectRef> late;
  late.swap(lateCreates_);
  for (const ObjectRef& ref : late)
    if (Object* o = ref.get(); o && !o->removed_) createBehaviours(*o);
}

// Visits the shown objects of `list` that existed when the pass began (those
// made during it wait for the next), and on each the started behaviours
// with `hook`, until one of them hides the object.
template <class F>
void Game::forEachHooked(ObjectList& list, uint8_t hook, F&& f, bool overlayOnly) {
  list.visit(store_.nextSerial(), [&](Object& o) {
    if (!o.attached_ || !o.shown()) return;
    if (overlayOnly && !inOverlay(o)) return;
    for (size_t i = 0; i < o.behaviours_.size(); ++i) {
      Behaviour* b = o.behaviours_[i];
      if (!(b->hooks_ & hook) || !b->started_ || b->removed_) continue;
      f(*b);
      if (!o.shown()) break;  // hidden by its own step: no further hooks
    }
  });
}

// Starts created behaviours in object order; an object hidden meanwhile
// keeps its place in the queue until it is shown again, and so does one
// under a held scene (`overlayOnly`).
void Game::startPending(bool overlayOnly) {
  if (awaitingStart_.empty()) return;
  awaitingStart_.visit(store_.nextSerial(), [&](Object& o) {
    if (!o.shown() || (overlayOnly && !inOverlay(o))) return;
    bool waiting = false;
    for (size_t i = 0; i < o.behaviours_.size(); ++i) {
      Behaviour* b = o.behaviours_[i];
      if (b->created_ && !b->started_ && !b->removed_) {
        b->started_ = true;
        b->onStart();
      }
      if (!o.shown()) {
        waiting = true;
        break;
      }
    }
    for (size_t i = 0; !waiting && i < o.behaviours_.size(); ++i) {
      const Behaviour* b = o.behaviours_[i];
      waiting = b->created_ && !b->started_ && !b->removed_;
    }
    if (waiting) return;
    o.awaitingStart_ = false;
    awaitingStart_.erase(o);
  });
}

// Main loop -----------------------------------------------------------------

void Game::physicsStep() {
  startPending();
  forEachHooked(stepHooked_, Behaviour::kStepHook, [](Behaviour& b) { b.onPhysicsStep(); });
  physics_->step(stepTime());
  physics_->dispatchContacts();
}

void Game::frame() {
  if (paused_) return;
  pumpDeviceServices();
  attachPending();
  // A held scene stands still for the whole frame; only the overlay runs.
  const bool sceneRuns = !sceneHeld();
  if (sceneRuns) runDueCalls();
  // A scene loaded under a hold still starts: what lies around the overlay is
  // the scene as its start-up leaves it (its captions, its stored values),
  // not its bare build. From there on it stands still like any held scene.
  startPending(!sceneRuns && !sceneJustLoaded_);
  sceneJustLoaded_ = false;
  if (sceneRuns)
    for (int i = 0, n = clock_.stepsThisFrame(); i < n; ++i) physicsStep();
  startPending(!sceneRuns);
  forEachHooked(
      frameHooked_, Behaviour::kFrameHook, [](Behaviour& b) { b.onFrame(); }, !sceneRuns);
  audio_->update(frameTime());
  endOfFrame();
  if (sceneRuns) clock_.advance();
  ++framesRun_;
}

void Game::pumpDeviceServices() {
  if (services_.ads) services_.ads->advance(frameTime());
  services_.events->drain();
}

// Everything a frame does happens at its start time, so the calls due by
// then run before its steps: a call d seconds ahead runs in the first frame
// whose time reaches it, and that frame's physics and frame steps already
// see what it did (a reload of 0.48 s made at frame 0 fires again at frame
// 29, not 30). An object whose timed removal falls due goes before those
// steps too, so it lives exactly its time and no part of a frame longer.
void Game::runDueCalls() {
  scheduler_.runDue(time());
  purge();
}

void Game::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

// Frees the objects marked removed; a frame that removed nothing costs nothing.
void Game::purge() {
  if (!removalsPending_) return;
  removalsPending_ = false;  // removals made while detaching wait for the next purge
  store_.purgeRemoved([this] {
    auto removed = [](Object& o) { return o.removed_; };
    unattached_.eraseIf(removed);
    awaitingStart_.eraseIf(removed);
    frameHooked_.eraseIf(removed);
    stepHooked_.eraseIf(removed);
  });
}

void Game::endOfFrame() {
  purge();
  if (auto name = scenes_.takeRequest()) applySceneLoad(*name);
}

void Game::prepareScene(const std::string& name) {
  if (const SceneDirector::Preparation* prepare = scenes_.preparation(name)) (*prepare)(*this);
}

void Game::loadScene(const std::string& name) {
  prepareScene(name);
  scenes_.request(name);
}

void Game::loadSceneNow(const std::string& name) {
  prepareScene(name);
  applySceneLoad(name);
}

void Game::applySceneLoad(const std::string& name) {
  if (!scenes_.has(name)) {
    log_.write("unknown scene: " + name);
    return;
  }
  for (Object* o : store_.objects())
    if (!o->root().keep_) o->removed_ = true;
  removalsPending_ = true;
  purge();
  pointers_.clear();
  scenes_.setCurrent(name);
  sceneJustLoaded_ = true;
  ++building_;
  scenes_.builder(name)(*this);
  --building_;
  attachPending();
}

// Scene hold ------------------------------------------------------------------

void Game::putInOverlay(Object& object) { object.root().overlay_ = true; }

bool Game::inOverlay(const Object& object) const {
  const Object* o = &object;
  while (o->parent_) o = o->parent_;
  return o->overlay_;
}

bool Game::takesInput(const Object& object) const {
  return object.shown() && !object.removed() && (!sceneHeld() || inOverlay(object));
}

void Game::addHold() {
  if (holds_++ > 0) return;
  // What the scene's buttons held is let go; the overlay's presses stay.
  std::vector<int> released;
  for (auto& [id, ref] : pointers_)
    if (Object* o = ref.get(); !o || !inOverlay(*o)) released.push_back(id);
  for (int id : released) endPress(id, false);
  audio_->setMuted(true);
}

void Game::dropHold() {
  if (holds_ == 0 || --holds_ > 0) return;
  audio_->setMuted(false);
}

void Game::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    releaseAllPointers();
    audio_->pauseAll();
  } else {
    audio_->resumeAll();
  }
}

// Pointers ------------------------------------------------------------------

enum class PointerEvent { Down, Up, Cancel };

static void dispatchPointer(Object& o, PointerEvent event) {
  for (size_t i = 0; i < o.behaviours().size(); ++i) {
    Behaviour* b = o.behaviours()[i];
    if (b->removed()) continue;
    switch (event) {
      case PointerEvent::Down: b->onPointerDown(); break;
      case PointerEvent::Up: b->onPointerUp(); break;
      case PointerEvent::Cancel: b->onPointerCancel(); break;
    }
  }
}

bool Game::pressedByAnother(const Object& target, int pointerId) const {
  for (const auto& [id, ref] : pointers_)
    if (id != pointerId && ref.get() == &target) return true;
  return false;
}

void Game::pointerDown(int pointerId, Object& target) {
  if (pointers_.count(pointerId)) pointerUp(pointerId);
  if (!takesInput(target)) return;
  const bool joins = pressedByAnother(target, pointerId);  // a second finger on a held button
  pointers_[pointerId] = target.ref();
  if (!joins) dispatchPointer(target, PointerEvent::Down);
}

void Game::pointerUp(int pointerId) { endPress(pointerId, true); }

void Game::endPress(int pointerId, bool mayAct) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  ObjectRef ref = it->second;
  pointers_.erase(it);
  Object* o = ref.get();
  if (!o || pressedByAnother(*o, pointerId)) return;  // the press goes on under another finger
  const bool leaving = scenes_.loadRequested() && !o->root().keepsAcrossScenes();
  const bool acts = mayAct && takesInput(*o) && !leaving && o->actedFrame_ != framesRun_ && !o->releaseSpent_;
  if (acts) {
    o->actedFrame_ = framesRun_;
    if (o->oneReleasePerShowing_) o->releaseSpent_ = true;
  }
  dispatchPointer(*o, acts ? PointerEvent::Up : PointerEvent::Cancel);
}

void Game::releaseAllPointers() {
  while (!pointers_.empty()) endPress(pointers_.begin()->first, false);
}

Object* Game::pointerTarget(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

}  // namespace engine
