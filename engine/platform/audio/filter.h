#pragma once
// A resonant two-pole state-variable filter (the trapezoidal form, which
// stays stable up to the top of the audio band) whose cutoff may sweep
// exponentially over a note: the "wah" and "whoosh" of cartoon effects.

namespace engine {

enum class FilterMode { Off, LowPass, HighPass, BandPass };

struct FilterDef {
  FilterMode mode = FilterMode::Off;
  float cutoff = 2000.0f;    // Hz at the note's start
  float cutoffEnd = 0.0f;    // Hz at the note's end; 0 keeps `cutoff`
  float resonance = 0.707f;  // Q: 0.707 is flat, higher rings at the cutoff
  bool operator==(const FilterDef&) const = default;
};

class Filter {
 public:
  // `seconds` is the time over which the cutoff sweeps.
  Filter(const FilterDef& def, float seconds);
  // Filters one sample taken `t` seconds into the note.
  float process(float x, float t);

 private:
  void tune(float hz);

  FilterDef def_;
  float seconds_;
  float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1.4f;
  float ic1_ = 0, ic2_ = 0;
  float tunedHz_ = -1;
  unsigned count_ = 0;
};

}  // namespace engine
