#pragma once
// What one simulated battle came to, and the lines the simulator prints:
//   battle 3: loss after 71.25 s; shots hero 98, bots 131; pickups 2; bots killed 1; hero first hit after 9.40 s
//   summary: 50 battles, 31 wins, 16 losses, 3 open; median 62.10 s; hero hit in 50, first after median 8.75 s;
//            4123.50 s of play in 12.34 s wall clock (334.2x); seed 1; skill average; stalls 0
// (the summary is one line). A battle in which the hero never lost health
// ends in "; hero never hit", and a summary of such battles in "hero hit in 0".
// A battle in which a fighter held a direction for 2 s without getting
// anywhere ends in "; stalls N", and the summary counts them all.
// A run with values of the tuning list overridden ends each battle line in
// "; tuned" and the summary in "; tuned hero.mass=4.2, bot.mass=6".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace zubly::sim {

enum class Outcome { Win, Loss, Open };

struct BattleResult {
  int number = 0;  // 1-based
  Outcome outcome = Outcome::Open;
  double seconds = 0;              // of play (game time)
  int heroShots = 0;               // shot copies the hero's guns made
  int botShots = 0;                // shot copies the bots made
  int pickups = 0;                 // times the gun in the hero's hand changed to another
  int botsKilled = 0;              // bots that died and were removed
  std::optional<double> firstHit;  // s of play when the hero first lost health or died
  bool tuned = false;              // played with tuning overrides
  struct Stall {
    std::string who;  // "hero" or the bot's name
    engine::Vec2 at;  // where it stood, m
    int dir = 0;      // the direction it held: -1 left, +1 right
    double time = 0;  // s of play when the 2 s were up
  };
  std::vector<Stall> stalls;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

struct Summary {
  int battles = 0, wins = 0, losses = 0, open = 0;
  double playSeconds = 0;  // sum of the battles' game time
  double wallSeconds = 0;  // measured with a steady clock
  uint64_t seed = 0;
  std::string tuned;                       // the tuning overrides, "name=value, …"; empty: none
  std::string skill = "average";           // of the autopilot; "idle" with nobody at the buttons
  int stalls = 0;                          // over all battles
  double medianSeconds = 0;                // median length of a battle
  int hitBattles = 0;                      // battles in which the hero was hit
  double medianFirstHit = 0;               // s: median time of the first hit over those
  std::vector<double> lengths, firstHits;  // what the medians are taken over
  void add(const BattleResult& r);
  double speedUp() const { return wallSeconds > 0 ? playSeconds / wallSeconds : 0; }
};

const char* outcomeWord(Outcome o);
std::string battleLine(const BattleResult& r);
// "stall in battle 3: bot2 held right for 2 s at x -12.30, y 4.50 (after 61.02 s)"
std::string stallLine(int battle, const BattleResult::Stall& s);
std::string summaryLine(const Summary& s);
// Reads a battle line back (the tests use it); nothing for any other text.
std::optional<BattleResult> parseBattleLine(const std::string& line);
std::optional<Summary> parseSummaryLine(const std::string& line);

}  // namespace zubly::sim
