#pragma once
// An ADSR amplitude envelope: a linear rise, a curved fall to the sustain
// level while the note is held, and a curved release once it is let go.
// A zero sustain makes a struck (one-shot) note: it rings through its attack
// and decay whatever the gate, like a drum or a plucked string.

namespace engine {

struct Envelope {
  float attack = 0.003f;  // seconds from 0 to full level
  float decay = 0.1f;     // seconds from full level down to `sustain`
  float sustain = 0.0f;   // level (0..1) held while the gate stays open
  float release = 0.05f;  // seconds from the level at gate end down to 0

  // Level (0..1) at `t` seconds after the note starts, the note being held
  // for `gate` seconds. A gate that closes mid-attack or mid-decay releases
  // from the level reached then, so there is never a jump.
  float level(float t, float gate) const;
  // Seconds until the level reaches 0 for a note held `gate` seconds.
  float length(float gate) const { return oneShot() ? attack + decay : gate + release; }
  bool oneShot() const { return sustain <= 0.0f; }
  bool operator==(const Envelope&) const = default;

 private:
  float held(float t) const;
};

}  // namespace engine
