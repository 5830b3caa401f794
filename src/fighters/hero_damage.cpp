#include "fighters/hero_damage.h"

#include <array>

#include "state/vocabulary.h"

namespace zubly {

namespace {

// Blades ("bullet7") only hurt through their trigger.
constexpr std::array<DamageRow, 6> kRows{{
    {tags::kBullet, 9, 9},
    {tags::kBullet3, 8, 8},
    {tags::kBullet4, 6, 6},
    {tags::kBullet5, 17, 17},
    {tags::kBullet7, 0, 15},
    {tags::kEnemy, 5, 5, false, true},
}};

}  // namespace

std::span<const DamageRow> heroDamage() { return kRows; }

}  // namespace zubly
