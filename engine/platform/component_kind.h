#pragma once
// A small number per component class, handed out on first use, so objects
// find their components by comparing numbers instead of casting through the
// run-time type information. A component remembers the kind of its own
// (most derived) class; whether that class is also some other class (a base
// such as Collider, or an interface such as a referee) is worked out once
// per pair and then remembered.
#include <atomic>
#include <cstdint>
#include <type_traits>

namespace engine {

using ComponentKind = uint32_t;

namespace detail {
ComponentKind newComponentKind();

// Kinds up to this number have their answers remembered; any later ones
// (a program with more component classes than that) are cast every time.
inline constexpr ComponentKind kKindsRemembered = 1024;
// Per class U and component kind: 0 not asked yet, 1 is a U, 2 is not.
// Two threads asking at once work out the same answer.
template <class U>
inline std::atomic<uint8_t> isAnswers[kKindsRemembered];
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

// Whether `c`, a component of kind `kind`, is a U.
template <class U, class C>
bool kindIsA(ComponentKind kind, const C& c) {
  if (kind >= detail::kKindsRemembered) return dynamic_cast<const U*>(&c) != nullptr;
  std::atomic<uint8_t>& answer = detail::isAnswers<U>[kind];
  uint8_t a = answer.load(std::memory_order_relaxed);
  if (a == 0) {
    a = dynamic_cast<const U*>(&c) != nullptr ? 1 : 2;
    answer.store(a, std::memory_order_relaxed);
  }
  return a == 1;
}

}  // namespace engine
