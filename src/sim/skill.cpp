/*
 * Maps each skill to its figures and its word; parseSkill compares against skillName, so the words
 * are spelled once, and a new skill must also join its loop.
 */
#include "sim/skill.h"

namespace zubly::sim {

const SkillDef& skillDef(Skill s) {
  switch (s) {
    case Skill::Novice: return kNovice;
    case Skill::Expert: return kExpert;
    default: return kAverage;
  }
}

const char* skillName(Skill s) {
  switch (s) {
    case Skill::Novice: return "novice";
    case Skill::Expert: return "expert";
    default: return "average";
  }
}

std::optional<Skill> parseSkill(std::string_view word) {
  for (Skill s : {Skill::Novice, Skill::Average, Skill::Expert})
    if (word == skillName(s)) return s;
  return std::nullopt;
}

}  // namespace zubly::sim
