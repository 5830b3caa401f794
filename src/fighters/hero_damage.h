#pragma once
// What hurts the hero, by the tag of what touched it: the bots' shots of
// each gun of a table (the loadout's by default) as its rows say, and
// hazards.
#include <span>
#include <vector>

#include "fighters/fighter_damage.h"
#include "state/loadout.h"

namespace zubly {

std::vector<DamageRow> heroDamageOf(std::span<const loadout::Gun> guns);
std::span<const DamageRow> heroDamage();  // of the loadout's guns

}  // namespace zubly
