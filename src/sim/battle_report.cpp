#include "sim/battle_report.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace zubly::sim {

void Summary::add(const BattleResult& r) {
  ++battles;
  wins += r.outcome == Outcome::Win;
  losses += r.outcome == Outcome::Loss;
  open += r.outcome == Outcome::Open;
  playSeconds += r.seconds;
}

const char* outcomeWord(Outcome o) {
  switch (o) {
    case Outcome::Win: return "win";
    case Outcome::Loss: return "loss";
    default: return "open";
  }
}

std::string battleLine(const BattleResult& r) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "battle %d: %s after %.2f s; shots hero %d, bots %d; pickups %d; bots killed %d",
                r.number, outcomeWord(r.outcome), r.seconds, r.heroShots, r.botShots, r.pickups, r.botsKilled);
  return buf;
}

std::string summaryLine(const Summary& s) {
  char buf[240];
  std::snprintf(buf, sizeof buf,
                "summary: %d battles, %d wins, %d losses, %d open; %.2f s of play in %.2f s wall clock (%.1fx); "
                "seed %" PRIu64,
                s.battles, s.wins, s.losses, s.open, s.playSeconds, s.wallSeconds, s.speedUp(), s.seed);
  return buf;
}

std::optional<BattleResult> parseBattleLine(const std::string& line) {
  BattleResult r;
  char word[8] = {};
  int used = 0;
  int n = std::sscanf(line.c_str(), "battle %d: %7s after %lf s; shots hero %d, bots %d; pickups %d; bots killed %d%n",
                      &r.number, word, &r.seconds, &r.heroShots, &r.botShots, &r.pickups, &r.botsKilled, &used);
  if (n != 7 || used != static_cast<int>(line.size())) return std::nullopt;
  for (Outcome o : {Outcome::Win, Outcome::Loss, Outcome::Open})
    if (std::strcmp(word, outcomeWord(o)) == 0) {
      r.outcome = o;
      return r;
    }
  return std::nullopt;
}

std::optional<Summary> parseSummaryLine(const std::string& line) {
  Summary s;
  double speed = 0;
  int used = 0;
  int n = std::sscanf(line.c_str(),
                      "summary: %d battles, %d wins, %d losses, %d open; %lf s of play in %lf s wall clock (%lfx); "
                      "seed %" SCNu64 "%n",
                      &s.battles, &s.wins, &s.losses, &s.open, &s.playSeconds, &s.wallSeconds, &speed, &s.seed, &used);
  if (n != 8 || used != static_cast<int>(line.size())) return std::nullopt;
  return s;
}

}  // namespace zubly::sim
