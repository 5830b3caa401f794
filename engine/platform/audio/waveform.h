#pragma once
// Oscillator shapes for the sound synthesiser, and its own noise generator.
// The noise is seeded per sound so every clip renders the same bytes each run;
// it is deliberately separate from the game's Random, which drives gameplay.
#include <cstdint>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One sample of a periodic wave at `phase` (cycles, in [0, 1)). `step` is the
// phase advance per sample, used to smooth the square and saw edges so high
// notes do not alias harshly. `duty` is the square's high share of a cycle.
// Noise is not periodic: use NoiseSource for it.
float waveValue(Wave wave, double phase, double step, float duty);

// A small xorshift generator giving white noise in [-1, 1].
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next();

 private:
  uint32_t state_;
};

}  // namespace engine
