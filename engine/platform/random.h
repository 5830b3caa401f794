#pragma once
// The game's one source of randomness. It lives in the running game, so a
// seed (and the same inputs) replays a run exactly. The distributions are
// written out here rather than taken from <random>, whose distributions give
// different numbers on different standard libraries.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // Every value from a to b inclusive, with equal chance (a <= b).
  int range(int a, int b);
  // A real number in the closed interval [a, b].
  float range(float a, float b);
  // A 1-in-N chance as the game's rules state it: draw an integer from 1 to N
  // and compare it with the rule's fixed value.
  bool oneIn(int n, int fixedValue) { return range(1, n) == fixedValue; }

 private:
  uint64_t next();
  uint64_t s_[4];
};

}  // namespace engine
