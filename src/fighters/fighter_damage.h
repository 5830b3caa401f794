#pragma once
// What hurts a fighter, by the tag of what touched it and the kind of
// contact. Each side has its own table (hero_damage.h, bot_damage.h); tags
// are compared exactly.
#include <span>
#include <string>

namespace zubly {

enum class ContactKind { Solid, Trigger };

struct DamageRow {
  const char* tag;
  int solid;                // points taken on a solid contact (0: no effect)
  int trigger;              // points taken on a trigger contact (0: no effect)
  bool jumpChance = false;  // then a 1-in-2 chance of a jump (when grounded)
  bool knock = false;       // stop the body and knock it up (hazards)
};

struct Hit {
  int damage = 0;  // points taken; 0 = no hit at all
  bool jumpChance = false;
  bool knock = false;
};

// The hit that a contact with `tag` deals by `table`, or a zero hit.
Hit hitBy(std::span<const DamageRow> table, const std::string& tag, ContactKind kind);

}  // namespace zubly
