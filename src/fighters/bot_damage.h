#pragma once
// What hurts a bot, by the tag of what touched it and the kind of contact.
// Tags are compared exactly.
#include <string>

#include "fighters/hero_damage.h"

namespace zubly {

struct BotHit {
  int damage = 0;           // life points taken; 0 = no hit at all
  bool jumpChance = false;  // then a 1-in-2 chance of a jump (when grounded)
  bool knock = false;       // stop the body and knock it up (hazards)
};

// The hit that a contact with `tag` deals a bot, or a zero hit.
BotHit botHit(const std::string& tag, ContactKind kind);

}  // namespace zubly
