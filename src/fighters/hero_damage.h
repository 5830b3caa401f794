#pragma once
// What hurts the hero, by the tag of what touched it and the kind of
// contact. Tags are compared exactly.
#include <string>

namespace zubly {

enum class ContactKind { Solid, Trigger };

struct HeroHit {
  int damage = 0;      // health points taken; 0 = no hit at all
  bool knock = false;  // stop the body and knock it up (hazards)
};

// The hit that a contact with `tag` deals, or a zero hit.
HeroHit heroHit(const std::string& tag, ContactKind kind);

inline constexpr float kEnemyKnockImpulse = 24.0f;  // N·s along up
inline constexpr float kStarKnockImpulse = 30.0f;   // N·s along up
inline constexpr float kDeathKnockImpulse = 25.0f;  // N·s along up

}  // namespace zubly
