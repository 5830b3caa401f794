#include "platform/scene_director.h"

namespace engine {

std::vector<std::string> SceneDirector::names() const {
  std::vector<std::string> out;
  for (auto& [name, _] : builders_) out.push_back(name);
  return out;
}

std::optional<std::string> SceneDirector::takeRequest() {
  auto r = pending_;
  pending_.reset();
  return r;
}

}  // namespace engine
