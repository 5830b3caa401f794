#pragma once
// Shared by the engine and physics suites: a behaviour that writes every hook
// it receives into a journal ("<who>:<event>"), a behaviour whose scheduled
// calls note the frame they ran in, and a quiet game.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::shared_ptr<Journal> journal, std::string who)
      : journal_(std::move(journal)), who_(std::move(who)) {}

  void onCreate() override { note("create"); }
  void onStart() override { note("start"); }
  void onFrame() override {
    note("frame");
    if (whenFrame) whenFrame();
  }
  void onPhysicsStep() override {
    note("step");
    if (whenStep) whenStep();
  }
  void onContact(engine::Object& other) override {
    note("contact " + other.name());
    if (whenContact) whenContact(other);
  }
  void onTriggerEnter(engine::Object& other) override { note("enter " + other.name()); }
  void onTriggerExit(engine::Object& other) override { note("exit " + other.name()); }
  void onPointerDown() override {
    note("down");
    if (whenDown) whenDown();
  }
  void onPointerUp() override { note("up"); }
  void onPointerCancel() override { note("cancel"); }

  // Optional actions run after the hook is noted.
  std::function<void()> whenFrame, whenStep, whenDown;
  std::function<void(engine::Object&)> whenContact;

 private:
  void note(const std::string& what) { journal_->push_back(who_ + ":" + what); }
  std::shared_ptr<Journal> journal_;
  std::string who_;
};

// How many journal lines read exactly `line`.
inline int countOf(const Journal& j, const std::string& line) {
  return static_cast<int>(std::count(j.begin(), j.end(), line));
}

// Journal lines of one kind ("frame", "step", ...) dropped, to compare the
// interesting order of events.
inline Journal without(const Journal& j, std::initializer_list<std::string> suffixes) {
  Journal out;
  for (const std::string& line : j) {
    bool drop = false;
    for (const std::string& s : suffixes)
      if (line.size() >= s.size() && line.compare(line.size() - s.size(), s.size(), s) == 0) drop = true;
    if (!drop) out.push_back(line);
  }
  return out;
}

// Scheduled calls of its own method `tick`; each run notes the frame number.
class Ticker : public engine::Behaviour {
 public:
  void later(double seconds) { schedule(&Ticker::tick, seconds); }
  void tick() {
    ranInFrames.push_back(game().frameCount());
    if (then) then();
  }
  std::vector<int64_t> ranInFrames;
  std::function<void()> then;
};

// A game whose log stays off standard error.
inline std::unique_ptr<engine::Game> quietGame(uint64_t seed = 1) {
  auto g = std::make_unique<engine::Game>(engine::Services{}, seed);
  g->log().setEcho(false);
  return g;
}

}  // namespace enginetest
