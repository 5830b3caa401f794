/*
 * Adds battles up into totals and medians, and turns results into printed lines and back. The
 * parsers match the writers' wording piece by piece, so a change to a format has to be made on
 * both sides. They read the fixed front of a line first, then the optional parts, and return
 * nothing when a piece does not fit. Numbers come back only as exactly as they were printed.
 */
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

// Both medians are worked out afresh from the full lists on each call, so the summary is up to
// date after every battle. Wall time, seed, skill and overrides are not touched here and must be
// set by the caller.
void Summary::add(const BattleResult& r) {
  ++battles;
  wins += r.outcome == Outcome::Win;
  losses += r.outcome == Outcome::Loss;
  open += r.outcome == Outcome::Open;
  playSeconds += r.seconds;
  stalls += static_cast<int>(r.stalls.size());
  lengths.push_back(r.seconds);
  medianSeconds = median(lengths);
  // Battles without a hit are left out of the list, so they do not pull the median towards 0.
  if (r.firstHit) firstHits.push_back(*r.firstHit);
  hitBattles = static_cast<int>(firstHits.size());
  medianFirstHit = median(firstHits);
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t mid = values.size() / 2;
  // This puts the value at `mid` where a full sort would, with nothing larger before it, so the
  // other middle value is the largest of the front part. For 9, 2, 7, 4 the upper is 7, the front
  // holds 2 and 4, and the result is 5.5.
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
  if (!r.stalls.empty()) line += "; stalls " + std::to_string(r.stalls.size());
  // The mark has to come last, because parseBattleLine() cuts it off the end before it reads the
  // stalls.
  if (r.tuned) line += kTunedMark;
  return line;
}

std::string stallLine(int battle, const BattleResult::Stall& s) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "stall in battle %d: %s held %s for 2 s at x %.2f, y %.2f (after %.2f s)", battle,
                s.who.c_str(), s.dir < 0 ? "left" : "right", s.at.x, s.at.y, s.time);
  return buf;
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
                "clock (%.1fx); seed %" PRIu64 "; skill %s; stalls %d",
                s.battles, s.wins, s.losses, s.open, s.medianSeconds, hits, s.playSeconds, s.wallSeconds, s.speedUp(),
                s.seed, s.skill.c_str(), s.stalls);
  // The overrides are joined on outside the buffer, so a long list is not cut short.
  return s.tuned.empty() ? std::string(buf) : std::string(buf) + std::string(kTunedMark) + " " + s.tuned;
}

std::optional<BattleResult> parseBattleLine(const std::string& line) {
  BattleResult r;
  char word[8] = {};
  int used = 0;
  // %n stores how many characters were read and does not count towards the result, so a full match
  // gives 7.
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
  std::string after;
  constexpr std::string_view kNever = "; hero never hit";
  // If the closing " s" is missing, the count is still 1 but `tail` stays 0; `after` is then the
  // whole rest and fails the stall check.
  if (std::sscanf(rest.c_str(), "; hero first hit after %lf s%n", &hit, &tail) == 1) {
    r.firstHit = hit;
    after = rest.substr(static_cast<size_t>(tail));
  } else if (rest.starts_with(kNever)) {
    after = rest.substr(kNever.size());
  } else {
    return std::nullopt;
  }
  if (!after.empty()) {
    int stalls = 0, end = 0;
    // `end` must reach the end of the text, so nothing may follow the number: "; stalls 2" gives
    // 10 of 10 characters. A count of 0 is refused, since the writer leaves that part out.
    if (std::sscanf(after.c_str(), "; stalls %d%n", &stalls, &end) != 1 || end != static_cast<int>(after.size()) ||
        stalls <= 0)
      return std::nullopt;
    // Only the number of stalls is printed, so the entries come back with default fields.
    r.stalls.resize(static_cast<size_t>(stalls));
  }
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
  // The median is expected under the same condition that makes summaryLine() print it.
  if (s.hitBattles > 0) {
    int hits = 0;
    if (std::sscanf(rest.c_str(), ", first after median %lf s%n", &s.medianFirstHit, &hits) != 1) return std::nullopt;
    rest = rest.substr(static_cast<size_t>(hits));
  }
  // Read only to get past it, as speedUp() derives it from the two times: 4123.50 / 12.34 prints
  // as 334.2.
  double speed = 0;
  char skill[16] = {};
  used = 0;
  n = std::sscanf(rest.c_str(),
                  "; %lf s of play in %lf s wall clock (%lfx); seed %" SCNu64 "; skill %15[a-z]; stalls %d%n",
                  &s.playSeconds, &s.wallSeconds, &speed, &s.seed, skill, &s.stalls, &used);
  if (n != 6) return std::nullopt;
  s.skill = skill;
  const std::string tail = rest.substr(static_cast<size_t>(used));
  const std::string mark = std::string(kTunedMark) + " ";
  // The mark must be followed by at least one character of overrides; any other tail makes the
  // line unreadable.
  if (tail.starts_with(mark) && tail.size() > mark.size())
    s.tuned = tail.substr(mark.size());
  else if (!tail.empty())
    return std::nullopt;
  return s;
}

}  // namespace zubly::sim
