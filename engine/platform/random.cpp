#include "platform/random.h"

#include <algorithm>

namespace engine {

// xoshiro256** seeded through splitmix64: small, fast and well distributed.
static uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

void Random::reseed(uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::range(float a, float b) {
  // 24 random bits: 2^24 evenly spaced points from a up to b (b itself is
  // one step of 2^-24 of the span away, a difference no game rule can see).
  constexpr uint32_t kSteps = 1u << 24;
  uint32_t r = static_cast<uint32_t>(next() >> 40);
  float t = static_cast<float>(r) / static_cast<float>(kSteps);
  // Rounding of a + (b - a) * t can land just past b: keep between the ends.
  return std::clamp(a + (b - a) * t, std::min(a, b), std::max(a, b));
}

}  // namespace engine
