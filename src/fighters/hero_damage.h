#pragma once
// What hurts the hero, by the tag of what touched it.
#include <span>

#include "fighters/fighter_damage.h"

namespace zubly {

std::span<const DamageRow> heroDamage();

}  // namespace zubly
