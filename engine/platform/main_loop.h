#pragma once
// Drives a Game: headless as fast as the CPU allows, or paced at the fixed
// 60 Hz logic rate against the wall clock with a front end (window, input,
// drawing) that runs once per displayed frame. The display's refresh rate
// never changes how many logic frames run per second.
#include <cstdint>
#include <optional>

namespace engine {

class Game;

// What a front end does around the logic frames.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // Handles window and input events; returns false when the app should end.
  virtual bool pollEvents(Game& game) = 0;
  // Draws the current state (after the frames of this display refresh).
  virtual void present(Game& game) = 0;
  // True when frames should run as fast as possible (headless).
  virtual bool unpaced() const = 0;
};

// Something that runs alongside the game once per logic frame, before it
// (automation scripts). Returns false to end the run.
class FrameHook {
 public:
  virtual ~FrameHook() = default;
  virtual bool beforeFrame(Game& game) = 0;
};

struct RunLimits {
  std::optional<int64_t> frames;
};

// One pass of the loop at a time, for a caller that owns the waiting between
// passes (runMainLoop sleeps; a browser calls back once a displayed frame).
class MainLoop {
 public:
  MainLoop(Game& game, Frontend* frontend, FrameHook* hook, RunLimits limits);
  // Events, the logic frames owed to the wall clock, drawing, then the
  // work prepared ahead in the time left before the next frame is due.
  // False once the run is over.
  bool step();
  // Milliseconds until the next logic frame is due; 0 when unpaced.
  double msUntilNextFrame() const;

 private:
  bool limitReached() const { return limits_.frames && ran_ >= *limits_.frames; }

  Game& game_;
  Frontend* frontend_;
  FrameHook* hook_;
  RunLimits limits_;
  bool paced_;
  double ticksPerFrame_;
  uint64_t last_;
  double owed_ = 1.0;  // frames owed to the wall clock; the first runs at once
  int64_t ran_ = 0;
};

// Runs until the app quits, the front end closes or the frame limit is hit,
// sleeping between passes.
void runMainLoop(MainLoop& loop);
void runMainLoop(Game& game, Frontend* frontend, FrameHook* hook, RunLimits limits);

}  // namespace engine
