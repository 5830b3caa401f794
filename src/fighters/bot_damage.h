#pragma once
// What hurts a bot, by the tag of what touched it.
#include <span>

#include "fighters/fighter_damage.h"

namespace zubly {

std::span<const DamageRow> botDamage();

}  // namespace zubly
