#include "fighters/bot_damage.h"

#include <array>

#include "state/vocabulary.h"

namespace zubly {

namespace {

struct DamageRow {
  const char* tag;
  int solid;    // points taken on a solid contact (0: no effect)
  int trigger;  // points taken on a trigger contact
  bool jumpChance;
  bool knock;
};

// Blades ("bullet7") only hurt through their trigger; a hazard's trigger
// costs 1 point where its solid touch costs 5.
constexpr std::array<DamageRow, 7> kRows{{
    {tags::kBullet, 9, 9, true, false},
    {tags::kBulletForEnemy, 9, 9, true, false},
    {tags::kBullet3, 6, 6, false, false},
    {tags::kBullet4, 6, 6, false, false},
    {tags::kBullet5, 14, 14, false, false},
    {tags::kBullet7, 0, 9, true, false},
    {tags::kEnemy, 5, 1, false, true},
}};

}  // namespace

BotHit botHit(const std::string& tag, ContactKind kind) {
  for (const DamageRow& row : kRows) {
    if (tag != row.tag) continue;
    int damage = kind == ContactKind::Solid ? row.solid : row.trigger;
    return damage ? BotHit{damage, row.jumpChance, row.knock} : BotHit{};
  }
  return {};
}

}  // namespace zubly
