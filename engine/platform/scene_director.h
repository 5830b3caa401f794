#pragma once
// Scenes by name: each is a function that builds its objects into the game.
// The game registers its scenes; a requested load waits for the frame's end.
// A scene may also have a preparation, run the moment its load is asked for:
// work that can start before the old scene is gone (a network request on a
// worker thread, say), whose result the scene's builder then picks up.
// And a check, asked before a load that must not fail: whether the scene
// can be built now, and why not (its file missing or broken, say).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Game;

class SceneDirector {
 public:
  using Builder = std::function<void(Game&)>;
  using Preparation = std::function<void(Game&)>;
  // The empty text when the scene can be built now, else why it cannot.
  using Check = std::function<std::string(Game&)>;

  void add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
  // Runs `preparation` at every request (and immediate load) of the scene,
  // before the request is recorded. One per scene; a later one replaces it.
  void prepare(const std::string& name, Preparation preparation) { preparations_[name] = std::move(preparation); }
  // The scene's preparation, if it has one (Game runs it).
  const Preparation* preparation(const std::string& name) const;
  // One per scene; a later one replaces it.
  void check(const std::string& name, Check check) { checks_[name] = std::move(check); }
  // Why the scene cannot be built now: "unknown scene" for a name no scene
  // bears, else what its check says (nothing: it can, or it has no check).
  std::string problem(Game& game, const std::string& name) const;
  bool has(const std::string& name) const { return builders_.count(name) != 0; }
  std::vector<std::string> names() const;
  const Builder& builder(const std::string& name) const { return builders_.at(name); }

  void request(const std::string& name) { pending_ = name; }
  std::optional<std::string> takeRequest();
  // A load is asked for and takes effect at the end of the frame.
  bool loadRequested() const { return pending_.has_value(); }
  const std::string& current() const { return current_; }
  void setCurrent(std::string name) {
    current_ = std::move(name);
    ++loads_;
  }
  // Scenes built so far: changes with every load, also of the same scene.
  uint64_t loads() const { return loads_; }
  // The scene that will be loaded next, said seconds ahead (a pause before
  // it runs): a frontend may prepare its pictures meanwhile.
  void announce(std::string name) {
    announced_ = std::move(name);
    ++announcements_;
  }
  const std::string& announced() const { return announced_; }
  uint64_t announcements() const { return announcements_; }

 private:
  std::map<std::string, Builder> builders_;
  std::map<std::string, Preparation> preparations_;
  std::map<std::string, Check> checks_;
  std::optional<std::string> pending_;
  std::string current_;
  uint64_t loads_ = 0;
  std::string announced_;
  uint64_t announcements_ = 0;
};

}  // namespace engine
