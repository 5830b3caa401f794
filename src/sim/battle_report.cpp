#include "sim/battle_report.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zubly::sim {

namespace {
constexpr std::string_view kTunedMark = "; tuned";
}  // namespace

void Summary::add(const BattleResult& r) {
  ++battles;
  wins += r.outcome == Outcome::Win;
  losses += r.outcome == Outcome::Loss;
  open += r.outcome == Outcome::Open;
  playSeconds += r.seconds;
  lengths.push_back(r.seconds);
  medianSeconds = median(lengths);
  if (r.firstHit) firstHits.push_back(*r.firstHit);
  hitBattles = static_cast<int>(firstHits.size());
  medianFirstHit = median(firstHits);
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + mid, values.end());
  if (values.size() % 2) return values[mid];
  const double upper = values[mid];
  return (*std::max_element(values.begin(), values.begin() + mid) + upper) / 2;
}

const char* outcomeWord(Outcome o) {
  switch (o) {
    case Outcome::Win: return "win";
    case Outcome::Loss: return "loss";
    default: return "open";
  }
}

std::string battleLine(const BattleResult& r) {
  char buf[240];
  int n = std::snprintf(buf, sizeof buf,
                        "battle %d: %s after %.2f s; shots hero %d, bots %d; pickups %d; bots killed %d", r.number,
                        outcomeWord(r.outcome), r.seconds, r.heroShots, r.botShots, r.pickups, r.botsKilled);
  std::string line(buf, static_cast<size_t>(std::max(n, 0)));
  if (r.firstHit) {
    std::snprintf(buf, sizeof buf, "; hero first hit after %.2f s", *r.firstHit);
    line += buf;
  } else {
    line += "; hero never hit";
  }
  if (r.tuned) line += kTunedMark;
  return line;
}

std::string summaryLine(const Summary& s) {
  char hits[80];
  if (s.hitBattles > 0)
    std::snprintf(hits, sizeof hits, "hero hit in %d, first after median %.2f s", s.hitBattles, s.medianFirstHit);
  else
    std::snprintf(hits, sizeof hits, "hero hit in 0");
  char buf[400];
  std::snprintf(buf, sizeof buf,
                "summary: %d battles, %d wins, %d losses, %d open; median %.2f s; %s; %.2f s of play in %.2f s wall "
                "clock (%.1fx); seed %" PRIu64,
                s.battles, s.wins, s.losses, s.open, s.medianSeconds, hits, s.playSeconds, s.wallSeconds, s.speedUp(),
                s.seed);
  return s.tuned.empty() ? std::string(buf) : std::string(buf) + std::string(kTunedMark) + " " + s.tuned;
}

std::optional<BattleResult> parseBattleLine(const std::string& line) {
  BattleResult r;
  char word[8] = {};
  int used = 0;
  int n = std::sscanf(line.c_str(), "battle %d: %7s after %lf s; shots hero %d, bots %d; pickups %d; bots killed %d%n",
                      &r.number, word, &r.seconds, &r.heroShots, &r.botShots, &r.pickups, &r.botsKilled, &used);
  if (n != 7) return std::nullopt;
  std::string rest = line.substr(static_cast<size_t>(used));
  if (rest.ends_with(kTunedMark)) {
    r.tuned = true;
    rest.resize(rest.size() - kTunedMark.size());
  }
  double hit = 0;
  int tail = 0;
  if (std::sscanf(rest.c_str(), "; hero first hit after %lf s%n", &hit, &tail) == 1 &&
      tail == static_cast<int>(rest.size()))
    r.firstHit = hit;
  else if (rest != "; hero never hit")
    return std::nullopt;
  for (Outcome o : {Outcome::Win, Outcome::Loss, Outcome::Open})
    if (std::strcmp(word, outcomeWord(o)) == 0) {
      r.outcome = o;
      return r;
    }
  return std::nullopt;
}

std::optional<Summary> parseSummaryLine(const std::string& line) {
  Summary s;
  int used = 0;
  int n = std::sscanf(line.c_str(), "summary: %d battles, %d wins, %d losses, %d open; median %lf s; hero hit in %d%n",
                      &s.battles, &s.wins, &s.losses, &s.open, &s.medianSeconds, &s.hitBattles, &used);
  if (n != 6) return std::nullopt;
  std::string rest = line.substr(static_cast<size_t>(used));
  if (s.hitBattles > 0) {
    int hits = 0;
    if (std::sscanf(rest.c_str(), ", first after median %lf s%n", &s.medianFirstHit, &hits) != 1) return std::nullopt;
    rest = rest.substr(static_cast<size_t>(hits));
  }
  double speed = 0;
  used = 0;
  n = std::sscanf(rest.c_str(), "; %lf s of play in %lf s wall clock (%lfx); seed %" SCNu64 "%n", &s.playSeconds,
                  &s.wallSeconds, &speed, &s.seed, &used);
  if (n != 4) return std::nullopt;
  const std::string tail = rest.substr(static_cast<size_t>(used));
  const std::string mark = std::string(kTunedMark) + " ";
  if (tail.starts_with(mark) && tail.size() > mark.size())
    s.tuned = tail.substr(mark.size());
  else if (!tail.empty())
    return std::nullopt;
  return s;
}

}  // namespace zubly::sim
