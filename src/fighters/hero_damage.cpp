#include "fighters/hero_damage.h"

#include <array>

#include "state/vocabulary.h"

namespace zubly {

namespace {

struct DamageRow {
  const char* tag;
  int solid;    // points taken on a solid contact (0: no effect)
  int trigger;  // points taken on a trigger contact
  bool knock;
};

// Blades ("bullet7") only hurt through their trigger.
constexpr std::array<DamageRow, 6> kRows{{
    {tags::kBullet, 9, 9, false},
    {tags::kBullet3, 8, 8, false},
    {tags::kBullet4, 6, 6, false},
    {tags::kBullet5, 17, 17, false},
    {tags::kBullet7, 0, 15, false},
    {tags::kEnemy, 5, 5, true},
}};

}  // namespace

HeroHit heroHit(const std::string& tag, ContactKind kind) {
  for (const DamageRow& row : kRows) {
    if (tag != row.tag) continue;
    int damage = kind == ContactKind::Solid ? row.solid : row.trigger;
    return damage ? HeroHit{damage, row.knock} : HeroHit{};
  }
  return {};
}

}  // namespace zubly
