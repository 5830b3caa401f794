#pragma once
// A template ("prefab") for objects made at run time: a name and a function
// that fills a fresh object with its components, children and per-template
// values. Game::instantiate makes the copy at a position with no rotation
// and names it after the template with "(Clone)" appended.
#include <functional>
#include <string>

namespace engine {

class Object;

struct ObjectTemplate {
  std::string name;
  std::function<void(Object&)> build;
};

inline constexpr const char* kCloneSuffix = "(Clone)";

}  // namespace engine
