#pragma once
// One-line steps on objects that a behaviour holds by reference; an absent
// object (never wired, or gone) is skipped.
#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/ui/widgets.h"

namespace zubly {

// The object's component of type T, if the object is there and has one.
template <class T>
T* componentOf(const engine::ObjectRef& ref) {
  engine::Object* o = ref.get();
  return o ? o->get<T>() : nullptr;
}

inline void setShown(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get()) o->setActive(shown);
}

inline void setLabel(const engine::ObjectRef& ref, const std::string& text) {
  if (auto* label = componentOf<engine::TextLabel>(ref)) label->text = text;
}

// The label's text; nothing when there is no such label.
inline std::optional<std::string> labelOf(const engine::ObjectRef& ref) {
  const auto* label = componentOf<engine::TextLabel>(ref);
  return label ? std::optional<std::string>(label->text) : std::nullopt;
}

}  // namespace zubly
