#pragma once
// What hurts a bot, by the tag of what touched it: either side's shots of
// each gun of a table (the loadout's by default) as its rows say, and
// hazards.
#include <span>
#include <vector>

#include "fighters/fighter_damage.h"
#include "state/loadout.h"

namespace zubly {

std::vector<DamageRow> botDamageOf(std::span<const loadout::Gun> guns);
std::span<const DamageRow> botDamage();  // of the loadout's guns

}  // namespace zubly
