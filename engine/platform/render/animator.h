#pragma once
// Integer animation parameters by name. The sprite drawer reads the one that
// selects the sprite sequence (see SpriteSequences).
#include <map>
#include <string>

#include "platform/component.h"

namespace engine {

class Animator final : public Component {
 public:
  void setInteger(const std::string& name, int value) { params_[name] = value; }
  int getInteger(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, int> params_;
};

}  // namespace engine
