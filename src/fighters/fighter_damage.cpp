/*
 * Looks up what a contact deals in a side's damage table.
 */
#include "fighters/fighter_damage.h"

namespace zubly {

Hit hitBy(std::span<const DamageRow> table, const std::string& tag, ContactKind kind) {
  for (const DamageRow& row : table) {
    if (tag != row.tag) continue;
    const int damage = kind == ContactKind::Solid ? row.solid : row.trigger;
    // A zero drops the row's jump and knock flags too.
    return damage ? Hit{damage, row.jumpChance, row.knock} : Hit{};
  }
  return {};
}

}  // namespace zubly
