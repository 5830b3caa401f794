/*
 * Computes the level from time alone, with no stored state; release scales whatever held() gives
 * at the gate's end.
 */
#include "platform/audio/envelope.h"

namespace engine {

namespace {
float squaredFall(float x) { return (1.0f - x) * (1.0f - x); }
}  // namespace

float Envelope::held(float t) const {
  if (t < attack) return t / attack;
  float x = t - attack;
  // Halfway through the decay with sustain 0.4: 0.4 + 0.6 * 0.25 = 0.55.
  if (x < decay) return sustain + (1.0f - sustain) * squaredFall(x / decay);
  return sustain;
}

float Envelope::level(float t, float gate) const {
  if (t < 0) return 0;
  if (oneShot() || t < gate) return held(t);
  float x = t - gate;
  if (x >= release) return 0;
  return held(gate) * squaredFall(x / release);
}

}  // namespace engine
