/*
 * Turns each gun of a table into a damage row keyed by its shot tag, then appends one row for
 * enemies.
 */
#include "fighters/hero_damage.h"

#include "state/vocabulary.h"

namespace zubly {

std::vector<DamageRow> heroDamageOf(std::span<const loadout::Gun> guns) {
  std::vector<DamageRow> rows;
  for (const loadout::Gun& g : guns)
    rows.push_back({g.botShotTag, g.heroTakes.solid, g.heroTakes.trigger, g.heroTakes.jumpChance});
  rows.push_back({tags::kEnemy, 5, 5, false, true});
  return rows;
}

std::span<const DamageRow> heroDamage() {
  // Built once, on the first call, so the returned span stays valid between calls.
  static const std::vector<DamageRow> rows = heroDamageOf(loadout::kGuns);
  return rows;
}

}  // namespace zubly
