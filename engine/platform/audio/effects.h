#pragma once
// Per-sample colouring (soft distortion, bit crushing) and the echo that
// runs over a whole stereo buffer.
#include "platform/audio/stereo_buffer.h"

namespace engine {

// Soft clipping: 0 leaves the sample alone; larger values push it into a
// tanh curve (more grit) while keeping full scale at full scale.
float distort(float x, float amount);

// Fewer amplitude steps and a held sample: the crunchy retro grain.
class Crusher {
 public:
  // `bits` 0 (or 16 and above) leaves amplitude alone; `hold` >= 1 frames.
  Crusher(int bits, int hold);
  float process(float x);

 private:
  float levels_;
  int hold_;
  int count_ = 0;
  float kept_ = 0;
};

struct EchoDef {
  float delay = 0.12f;     // seconds between repeats
  float feedback = 0.35f;  // level of each repeat relative to the one before
  float mix = 0.0f;        // level of the first repeat; 0 = no echo
};

// Seconds after the dry sound ends until the echoes fall below about -50 dB.
float echoTail(const EchoDef& echo);
// The feedback actually used (held below 1), and the frames between repeats
// on each channel (0 left, 1 right: the right repeats a little later).
float echoFeedback(const EchoDef& echo);
size_t echoDelayFrames(const EchoDef& echo, int channel);
// Passes over a looped buffer of `frames` that let the wrapped repeats
// settle to the level of a forever-repeating track: the repeats of each
// pass feed the next, and the last pass is the one heard.
int loopedEchoPasses(size_t frames, size_t delay, float feedback);
// Adds the echoes in place; the buffer must already hold room for the tail.
void applyEcho(StereoBuffer& buffer, const EchoDef& echo);
// Adds the echoes as if the buffer repeated forever: repeats that run past
// the end come back in at the start, so a looping track stays seamless.
void applyEchoLooped(StereoBuffer& buffer, const EchoDef& echo);

}  // namespace engine
