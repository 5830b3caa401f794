#pragma once
// The tag lists that the props of the battle maps compare a touching
// object's tag with. Each prop names its own list; the lists differ.
#include <array>
#include <string>

#include "state/vocabulary.h"

namespace zubly::proptags {

// Every shot tag: what bursts a bird or the pig and blows up a barrel.
inline constexpr std::array<const char*, 6> kAnyShot = {tags::kBullet,  tags::kBulletForEnemy, tags::kBullet3,
                                                        tags::kBullet7, tags::kBullet4,        tags::kBullet5};
// What opens the chest: every shot but "bulletforenemy".
inline constexpr std::array<const char*, 5> kChestOpeners = {tags::kBullet, tags::kBullet3, tags::kBullet7,
                                                             tags::kBullet4, tags::kBullet5};
// What makes the rubber duck squeak (solid contacts only).
inline constexpr std::array<const char*, 2> kDuckKickers = {tags::kBullet, tags::kBullet3};
// What makes the big ball bonk (solid contacts only).
inline constexpr std::array<const char*, 6> kBallKickers = {tags::kBullet,  tags::kBullet3, tags::kBullet4,
                                                            tags::kBullet5, tags::kHero,    tags::kBot};

// Whether `tag` is one of `list` (exact, case-sensitive).
template <size_t N>
bool tagIn(const std::string& tag, const std::array<const char*, N>& list) {
  for (const char* t : list)
    if (tag == t) return true;
  return false;
}

}  // namespace zubly::proptags
