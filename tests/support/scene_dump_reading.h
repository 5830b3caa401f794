#pragma once
// Reading a scene dump written by a script's `dump`: an object by name, its
// label's text, whether it is shown.
#include <nlohmann/json.hpp>
#include <string>

namespace zubly::test {

// The object of that name in a dump; null when there is none.
inline const nlohmann::json* find(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

// The object's label text; "(none)" without object or label.
inline std::string text(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json* o = find(dump, name);
  return o && o->contains("text") ? (*o)["text"].get<std::string>() : "(none)";
}

inline bool shown(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json* o = find(dump, name);
  return o && (*o)["shown"] == true;
}

}  // namespace zubly::test
