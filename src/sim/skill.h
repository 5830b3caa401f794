#pragma once
// How well the autopilot plays: the three players the simulator stands in
// for. Every skill sees only what the battle camera shows; they differ in
// how late they act on it and how often their hands get it wrong.
#include <optional>
#include <string_view>

namespace zubly::sim {

enum class Skill { Novice, Average, Expert };

struct SkillDef {
  // s between something showing on screen and the player acting on it
  // (where to go, whom to shoot, a shot to hop over).
  double reaction = 0;
  // Chance that a jump is let go too soon: a short hop where a held jump
  // was needed (short of a ledge, or into the gap).
  double jumpMisjudge = 0;
  // Chance, drawn each second, that the player's bursts in that second are
  // fired from the wrong height, at a bot above or below the shots' line.
  double shotMisjudge = 0;
  // Chance of hopping over a straight shot seen coming at the hero.
  double dodge = 0.35;
};

// The figures of each skill, in one table (the expert is the autopilot at
// its best: a player who sees what comes and plays ahead of it):
//   novice   a first-day player: slow to see (0.35 s), lets one jump in
//            five go too soon, fires off-line at times, rarely dodges;
//   average  a regular: 0.15 s, one jump in twenty short, some wasted
//            bursts, dodges now and then;
//   expert   a strong player: quick (0.05 s), sure-footed, lines up his
//            shots, hops over a third of the shots he sees.
// clang-format off
inline constexpr SkillDef kNovice {.reaction = 0.35, .jumpMisjudge = 0.20, .shotMisjudge = 0.40, .dodge = 0.05};
inline constexpr SkillDef kAverage{.reaction = 0.15, .jumpMisjudge = 0.05, .shotMisjudge = 0.15, .dodge = 0.20};
inline constexpr SkillDef kExpert {.reaction = 0.05, .jumpMisjudge = 0.00, .shotMisjudge = 0.00, .dodge = 0.35};
// clang-format on

const SkillDef& skillDef(Skill s);
const char* skillName(Skill s);
// "novice", "average" or "expert"; nothing for any other word.
std::optional<Skill> parseSkill(std::string_view word);

}  // namespace zubly::sim
