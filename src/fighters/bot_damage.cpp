#include "fighters/bot_damage.h"

#include <array>

#include "state/vocabulary.h"

namespace zubly {

namespace {

// Blades ("bullet7") only hurt through their trigger; a hazard's trigger
// costs 1 point where its solid touch costs 5.
constexpr std::array<DamageRow, 7> kRows{{
    {tags::kBullet, 9, 9, true},
    {tags::kBulletForEnemy, 9, 9, true},
    {tags::kBullet3, 6, 6},
    {tags::kBullet4, 6, 6},
    {tags::kBullet5, 14, 14},
    {tags::kBullet7, 0, 9, true},
    {tags::kEnemy, 5, 1, false, true},
}};

}  // namespace

std::span<const DamageRow> botDamage() { return kRows; }

}  // namespace zubly
