#pragma once
// A small number per component class, handed out on first use, so objects
// find their components by comparing numbers instead of casting through the
// run-time type information. A component remembers the kind of its own
// (most derived) class; whether that class is also some other kind (a base
// class such as Collider, or an interface such as a referee) is worked out
// once per pair of kinds and then looked up.
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

using ComponentKind = uint32_t;

namespace detail {
ComponentKind newComponentKind();
// Whether components of kind `concrete` are also `query`; `test` answers it
// from `sample` (a component of kind `concrete`) the first time the pair is asked.
bool kindIsA(ComponentKind concrete, ComponentKind query, const Component& sample,
             bool (*test)(const Component&));
}  // namespace detail

// The kind of class T (const and volatile do not count).
template <class T>
ComponentKind componentKind() {
  if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
    return componentKind<std::remove_cv_t<T>>();
  } else {
    static const ComponentKind kind = detail::newComponentKind();
    return kind;
  }
}

}  // namespace engine
