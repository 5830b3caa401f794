/*
 * Turns the guns' damage figures into rows keyed by tag, with the hazard row last.
 */
#include "fighters/bot_damage.h"

#include <string_view>

#include "state/vocabulary.h"

namespace zubly {

// A hazard's trigger costs 1 point where its solid touch costs 5.
std::vector<DamageRow> botDamageOf(std::span<const loadout::Gun> guns) {
  std::vector<DamageRow> rows;
  for (const loadout::Gun& g : guns) {
    const loadout::ShotDamage& d = g.botTakes;
    rows.push_back({g.heroShotTag, d.solid, d.trigger, d.jumpChance});
    // Compares text, not pointers; a tag used by both sides gets one row.
    if (std::string_view(g.botShotTag) != g.heroShotTag)
      rows.push_back({g.botShotTag, d.solid, d.trigger, d.jumpChance});
  }
  rows.push_back({tags::kEnemy, 5, 1, false, true});
  return rows;
}

std::span<const DamageRow> botDamage() {
  // Built on the first call and kept, so the returned span stays valid.
  static const std::vector<DamageRow> rows = botDamageOf(loadout::kGuns);
  return rows;
}

}  // namespace zubly
