/*
 * Answers questions about scenes by name and hands over the pending load request. A builder alone
 * makes a name a scene: a check without one is not consulted.
 */
#include "platform/scene_director.h"

namespace engine {

std::vector<std::string> SceneDirector::names() const {
  std::vector<std::string> out;
  for (auto& [name, _] : builders_) out.push_back(name);
  return out;
}

const SceneDirector::Preparation* SceneDirector::preparation(const std::string& name) const {
  auto it = preparations_.find(name);
  return it == preparations_.end() ? nullptr : &it->second;
}

std::string SceneDirector::problem(Game& game, const std::string& name) const {
  if (!has(name)) return "unknown scene";
  auto it = checks_.find(name);
  return it == checks_.end() ? std::string() : it->second(game);
}

// Empties the slot, so each request is handed out once.
std::optional<std::string> SceneDirector::takeRequest() {
  auto r = pending_;
  pending_.reset();
  return r;
}

}  // namespace engine
